#pragma once
// The 78 qualities' karma prices at creation: 40 positive qualities (positions 0 to 39) that
// cost karma and 38 negative ones (40 to 77) that give it. Three negative qualities take the
// value the player types into an input field instead of a fixed price.

#include <cstdint>
#include <optional>

namespace creation {

inline constexpr int kQualityCount = 78;
inline constexpr int kFirstNegativeQuality = 40;

bool isQuality(int x);
bool isPositiveQuality(int x);
// The input field (0, 1, 2) holding the value of a typed quality (46, 57, 60); nullopt for
// every other position.
std::optional<int> typedValueField(int x);
// The values a typed quality takes: a small positive number of karma.
inline constexpr std::int32_t kLeastTypedValue = 1;
inline constexpr std::int32_t kGreatestTypedValue = 20;
// The fixed price of quality x; nullopt for a typed quality and for any x that is no quality.
std::optional<std::int32_t> fixedQualityPrice(int x);
// What choosing quality x at price `price` does to the karma left: a positive quality lowers
// it by the price, a negative one raises it; `factor` is 2 on the karma step. Exact in 64 bits.
std::int64_t qualityEffect(int x, std::int64_t price, int factor);

} // namespace creation
