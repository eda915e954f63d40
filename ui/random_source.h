#pragma once
// The shared uniform random source. The system never seeds it with a fixed value (it starts from
// the operating system's entropy); tests and scripted runs queue the values it gives next.

#include <deque>
#include <random>
#include <vector>

namespace ui {

class RandomSource {
  public:
    RandomSource();
    // A uniform whole number in the closed range [low, high]. Queued values come first; a queued
    // value outside the range is clamped into it, so no caller can index outside a table.
    int uniform(int low, int high);
    void queue(const std::vector<int>& values);
    std::size_t queued() const { return queue_.size(); }

  private:
    std::mt19937_64 engine_;
    std::deque<int> queue_;
};

} // namespace ui
