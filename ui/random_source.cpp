/*
 * Gives numbers from a queue first and, once that is empty, from a 64-bit Mersenne Twister seeded
 * by std::random_device.
 */
#include "ui/random_source.h"

#include <algorithm>

namespace ui {

namespace {
std::mt19937_64 entropySeeded() {
    std::random_device device;
    std::seed_seq seq{device(), device(), device(), device()};
    return std::mt19937_64(seq);
}
} // namespace

RandomSource::RandomSource() : engine_(entropySeeded()) {}

int RandomSource::uniform(int low, int high) {
    // Both std::clamp and the distribution need low <= high; uniform(6, 1) draws from 1 to 6.
    if (high < low) std::swap(low, high);
    if (!queue_.empty()) {
        const int v = queue_.front();
        queue_.pop_front();
        return std::clamp(v, low, high);
    }
    return std::uniform_int_distribution<int>(low, high)(engine_);
}

void RandomSource::queue(const std::vector<int>& values) {
    queue_.insert(queue_.end(), values.begin(), values.end());
}

} // namespace ui
