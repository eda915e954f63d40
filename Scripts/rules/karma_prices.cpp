#include "Scripts/rules/karma_prices.h"

#include <algorithm>

namespace creation {

namespace {
// 1 + 2 + ... + n for n >= 0, exact: n is at most 2^31, so n (n + 1) fits in 64 bits.
std::uint64_t triangle(std::int64_t n) {
    const auto u = static_cast<std::uint64_t>(std::max<std::int64_t>(n, 0));
    return u % 2 == 0 ? (u / 2) * (u + 1) : u * ((u + 1) / 2);
}
} // namespace

std::int32_t karmaForChange(std::int32_t from, std::int32_t to) {
    // Unsigned arithmetic wraps; the conversion to 32 bits is modular.
    const std::uint64_t points = triangle(to) - triangle(from);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(points * kKarmaPerPoint));
}

std::optional<std::int64_t> exactKarmaForChange(std::int64_t from, std::int64_t to) {
    constexpr std::int64_t kLargest = 1'000'000'000;
    if (from < -kLargest || from > kLargest || to < -kLargest || to > kLargest) return std::nullopt;
    // Each triangle is below 2^59 here, so five times the difference fits in 64 bits.
    return (static_cast<std::int64_t>(triangle(to)) - static_cast<std::int64_t>(triangle(from))) *
           kKarmaPerPoint;
}

} // namespace creation
