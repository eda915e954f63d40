#pragma once
// A gear bonus on an attribute's effective value reaches the rows that sum it: each derived row
// of the attribute table (attribute_sums.h) follows the effective values of the attributes it
// comes from, as the base values do.

#include <array>
#include <cstddef>
#include <functional>
#include <vector>

namespace attributes {

// Adds `change` of attribute row `row`'s effective value (column 1) to the effective value of
// every derived row that holds it, times its weight there; `shown` hears of each derived row
// changed. Rows the table lacks are left alone.
void followEffective(std::vector<std::array<double, 2>>& table, std::size_t row, double change,
                     const std::function<void(std::size_t)>& shown = {});

} // namespace attributes
