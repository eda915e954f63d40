#pragma once
// Where the rows of the attribute table sit among the attribute panel's text labels. For a row
// whose base position is p the caption is at p - 1, column 0 at p and column 1 at p + 1; rows 11
// to 13 (the initiatives) add their dice text at p + 2. Positions 0 to 3 and 31 are the panel's
// own headings.

#include <optional>

namespace attributes {

// The panel shows this many rows; a table may hold another count (a file may say so), and rows
// beyond the panel have no place on it.
inline constexpr int kPanelRows = 21;
// Attribute rows 11, 12 and 13 hold the initiative scores, whose dice live in iniciativas.
inline constexpr int kFirstInitiativeRow = 11;
inline constexpr int kInitiatives = 3;

// The base position of row r (0 to 20): 5, 8, ... 29, then 33, 36, 39, 43, 47, 51, ... 69.
int basePosition(int row);
// The row whose base position is p, if any.
std::optional<int> rowAtBase(int p);
// The initiative (0, 1 or 2) whose base position is p: 39, 43 or 47.
std::optional<int> initiativeAtBase(int p);

} // namespace attributes
