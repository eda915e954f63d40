#pragma once
// The attribute table's derived rows: each is the sum of two attribute rows (the initiatives
// Reaction + Intuition and twice Intuition, the limits and the carrying sum, the armor row Body
// with the armor on it). A derived row's effective value follows the effective values of the
// rows it comes from: when gear raises an attribute, every sum holding it rises with it.

#include <array>
#include <cstddef>
#include <functional>
#include <vector>

namespace attributes {

struct DerivedRow {
    std::size_t row;
    std::array<std::size_t, 2> from; // kNoRow: the sum has one attribute only
};
inline constexpr std::size_t kNoRow = static_cast<std::size_t>(-1);

inline constexpr std::array<DerivedRow, 9> kDerivedRows{{
    {11, {2, 6}},
    {12, {2, 6}},
    {13, {6, 6}},
    {14, {4, 7}},
    {15, {4, 6}},
    {16, {5, 6}},
    {17, {0, 4}},
    {19, {2, 3}},
    {20, {0, kNoRow}},
}};

// Adds `change` of attribute row `row`'s effective value (column 1) to the effective value of
// every derived row that holds it, once for each time it holds it; `shown` hears of each derived
// row changed. Rows the table lacks are left alone.
void followEffective(std::vector<std::array<double, 2>>& table, std::size_t row, double change,
                     const std::function<void(std::size_t)>& shown = {});

} // namespace attributes
