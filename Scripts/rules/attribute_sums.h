#pragma once
// The rows of the attribute table that are sums of attributes, and how much of each attribute
// they hold: the initiatives (rows 11 and 12 Reaction + Intuition, row 13 twice Intuition), the
// other sums (14 Willpower + Charisma, 15 Willpower + Intuition, 16 Logic + Intuition, 17 Body +
// Willpower, 19 Reaction + Strength) and row 20, which is Body before armor. When an attribute
// rises by a point, each of these rises by its weight, in both columns, so that what gear or a
// hand added to a row stays.

#include <span>

namespace attributes {

struct SumTerm {
    int row;       // the derived row
    int attribute; // the attribute row it takes in
    int weight;    // how many times
};

// Every term of every derived row.
std::span<const SumTerm> sumTerms();

} // namespace attributes
