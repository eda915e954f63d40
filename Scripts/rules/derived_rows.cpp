#include "Scripts/rules/derived_rows.h"

namespace attributes {

void followEffective(std::vector<std::array<double, 2>>& table, std::size_t row, double change,
                     const std::function<void(std::size_t)>& shown) {
    if (change == 0) return;
    for (const DerivedRow& d : kDerivedRows) {
        const int times = (d.from[0] == row) + (d.from[1] == row);
        if (times == 0 || d.row >= table.size()) continue;
        table[d.row][1] += change * times;
        if (shown) shown(d.row);
    }
}

} // namespace attributes
