#pragma once
// The attributes step's rules, free of widgets: where each attribute's value and limit labels
// sit, how a limit is written, and what the step says while it cannot be left.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "Scripts/creation/priority_tables.h"

namespace creation {

// Text label 2 of the attributes step and of the priorities step says why the step cannot be
// left yet; label 1 of the attributes step shows the points left.
inline constexpr int kPointsLabel = 1;
inline constexpr int kHintLabel = 2;

// Attribute i shows its value on text label 4 + 5i of the attributes step and its upper limit
// on label 5 + 5i; its plus and minus buttons send the value label's position.
constexpr int valueLabel(std::size_t i) {
    return 4 + 5 * static_cast<int>(i);
}
constexpr int limitLabel(std::size_t i) {
    return 5 + 5 * static_cast<int>(i);
}

// The attribute whose value label is `x`: one of 4, 9, ..., 44; nothing for any other x.
std::optional<std::size_t> attributeOfValueLabel(int x);

// A limit as the step shows it beside the value: "- 6".
std::string limitText(int limit);

// The budget label: "Attributes: " and the points left.
std::string attributePointsText(std::int32_t left);

// Why the step cannot be left yet, or what holds it; empty once nothing does. Points left
// come first, then a category the priorities gave no row.
std::string attributeHint(std::int32_t left, bool metatypeOffered, bool magicOffered);

// Why the priorities cannot be left: rows `first` and `second` hold the same `value`.
std::string repeatedRowsHint(std::size_t first, std::size_t second, int value);

} // namespace creation
