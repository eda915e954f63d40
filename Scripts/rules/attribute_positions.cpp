/*
 * Converts between panel rows and their base positions. rowAtBase inverts basePosition by trying
 * each row, so a changed layout needs editing only in basePosition.
 */
#include "Scripts/rules/attribute_positions.h"

namespace attributes {

int basePosition(int row) {
    if (row <= 8) return 5 + 3 * row;          // 5 ... 29
    if (row <= 10) return 33 + 3 * (row - 9);  // after heading 31: 33, 36
    if (row <= 13) return 39 + 4 * (row - 11); // initiatives, with their dice text: 39, 43, 47
    return 51 + 3 * (row - 14);                // 51 ... 69
}

// Only exact bases match: 43 gives row 12, while 44 gives nothing.
std::optional<int> rowAtBase(int p) {
    for (int row = 0; row < kPanelRows; ++row)
        if (basePosition(row) == p) return row;
    return std::nullopt;
}

std::optional<int> initiativeAtBase(int p) {
    const auto row = rowAtBase(p);
    if (!row || *row < kFirstInitiativeRow || *row >= kFirstInitiativeRow + kInitiatives)
        return std::nullopt;
    return *row - kFirstInitiativeRow;
}

} // namespace attributes
