/*
 * Sizes a condition monitor in whole-number arithmetic, after bringing a table's double into the
 * 32-bit range that the sizing takes.
 */
#include "Scripts/rules/condition_monitor.h"

#include <cmath>
#include <limits>

namespace monitors {

std::int32_t size(std::int32_t v) {
    // A negative odd v gains the 1 as well: -3 gives 8 - 1 + 1 = 8.
    return 8 + v / 2 + (v % 2 != 0 ? 1 : 0);
}

std::int32_t wholeValue(double v) {
    if (std::isnan(v)) return 0;
    constexpr double kLowest = std::numeric_limits<std::int32_t>::min();
    constexpr double kHighest = std::numeric_limits<std::int32_t>::max();
    // Both bounds are settled before the cast, because casting a double outside the 32-bit range
    // is undefined.
    if (v <= kLowest) return std::numeric_limits<std::int32_t>::min();
    if (v >= kHighest) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::trunc(v));
}

} // namespace monitors
