/*
 * Carries a change of one attribute's effective value into the rows that sum it, by walking the
 * whole term list and picking the terms that name the attribute.
 */
#include "Scripts/rules/derived_rows.h"

#include "Scripts/rules/attribute_sums.h"

namespace attributes {

void followEffective(std::vector<std::array<double, 2>>& table, std::size_t row, double change,
                     const std::function<void(std::size_t)>& shown) {
    if (change == 0) return;
    for (const SumTerm& t : sumTerms()) {
        const auto at = static_cast<std::size_t>(t.row);
        if (static_cast<std::size_t>(t.attribute) != row || at >= table.size()) continue;
        // A change of 2 on row 6 adds 2 to rows 11, 12, 15 and 16, and 4 to row 13, where its
        // weight is 2.
        table[at][1] += change * t.weight;
        if (shown) shown(at);
    }
}

} // namespace attributes
