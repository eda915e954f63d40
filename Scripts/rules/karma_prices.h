#pragma once
// What the karma step charges for raising a value point by point: raising to r costs 5 x r
// (nothing for a point that ends at 0 or below), and lowering from r gives back what raising
// to r cost, so that a value taken up and down again costs nothing.

#include <cstdint>
#include <optional>

namespace creation {

inline constexpr std::int32_t kKarmaPerPoint = 5;
// A skill's specialty costs this much karma, at the karma stage and on the sheet alike.
inline constexpr std::int32_t kSpecialtyKarma = 5;

// The karma that taking a value from `from` to `to` costs (negative: what it gives back),
// reduced modulo 2^32 like every budget, so that no value makes it undefined.
std::int32_t karmaForChange(std::int32_t from, std::int32_t to);
// The same, exact, for values no larger than a billion either way; nothing beyond.
std::optional<std::int64_t> exactKarmaForChange(std::int64_t from, std::int64_t to);

} // namespace creation
