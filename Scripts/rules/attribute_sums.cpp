#include "Scripts/rules/attribute_sums.h"

namespace attributes {

namespace {
// Attribute rows: 0 Body, 2 Reaction, 3 Strength, 4 Willpower, 5 Logic, 6 Intuition, 7 Charisma.
constexpr SumTerm kTerms[] = {
    {11, 2, 1}, {11, 6, 1}, {12, 2, 1}, {12, 6, 1}, {13, 6, 2}, {14, 4, 1}, {14, 7, 1}, {15, 4, 1},
    {15, 6, 1}, {16, 5, 1}, {16, 6, 1}, {17, 0, 1}, {17, 4, 1}, {19, 2, 1}, {19, 3, 1}, {20, 0, 1},
};
} // namespace

std::span<const SumTerm> sumTerms() {
    return kTerms;
}

} // namespace attributes
