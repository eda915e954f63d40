/*
 * Prices the qualities from one table indexed by position, where a negative entry stands for a
 * typed value, and signs a price by the side of the table its position lies on.
 */
#include "Scripts/rules/quality_prices.h"

#include <array>

namespace creation {

namespace {
// -1 marks the typed qualities.
constexpr std::array<std::int32_t, kQualityCount> kPrices{
    // Positive, 0 to 39.
    4, 3, 12, 9, 8, 4, 8, 12, 16, 12, 7, 12, 12, 12, 12, 12, 24, 36, 10, 12, //
    10, 7, 10, 8, 12, 12, 12, 6, 8, 10, 12, 8, 12, 14, 8, 12, 12, 8, 16, 24, //
    // Negative, 40 to 77.
    2, 4, 6, 8, 10, 12, -1, 10, 10, 10, 8, 8, 4, 8, 12, 6, 6, -1, 6, 10, //
    -1, 10, 0, 4, 6, 10, 6, 8, 6, 8, 6, 8, 8, 12, 6, 6, 4, 8};
} // namespace

bool isQuality(int x) {
    return x >= 0 && x < kQualityCount;
}

bool isPositiveQuality(int x) {
    return x >= 0 && x < kFirstNegativeQuality;
}

std::optional<int> typedValueField(int x) {
    // These positions must stay the ones marked -1 in kPrices; a typed quality missing here would
    // have neither a price nor a field.
    switch (x) {
    case 46:
        return 0;
    case 57:
        return 1;
    case 60:
        return 2;
    default:
        return std::nullopt;
    }
}

std::optional<std::int32_t> fixedQualityPrice(int x) {
    // The range test comes first because it guards the index. Zero is a real price: quality 62
    // returns 0, not nullopt.
    if (!isQuality(x) || kPrices[static_cast<std::size_t>(x)] < 0) return std::nullopt;
    return kPrices[static_cast<std::size_t>(x)];
}

std::int64_t qualityEffect(int x, std::int64_t price, int factor) {
    const std::int64_t amount = price * factor;
    // At price 4 and factor 2, quality 0 gives -8 and quality 41 gives 8.
    return isPositiveQuality(x) ? -amount : amount;
}

} // namespace creation
