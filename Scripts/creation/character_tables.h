#pragma once
// What building a finished character derives from the wizard, free of widgets: the attribute
// table with its derived rows and the bonuses of the character's gear, and the general data in
// the shape the character file keeps.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "storage/record_list.h"

namespace creation {

using AttributeTable = std::vector<std::array<double, 2>>;
using Records = storage::RecordList;

// The 21 rows, both columns alike, from the nine attribute values `a` and the magic or
// resonance points: rows 0-8 the values, 9 zero, 10 the points, 11 and 12 Reaction + Intuition,
// 13 twice Intuition, 14 Willpower + Charisma, 15 Willpower + Intuition, 16 Logic + Intuition,
// 17 Body + Willpower, 18 ten, 19 Reaction + Strength, 20 Body. Nothing unless `a` has nine.
std::optional<AttributeTable> attributeTable(const std::vector<std::int32_t>& a,
                                             std::int32_t magicPoints);

// Raises the effective column by the gear: each armor's value (field 1) on row 20; each
// augmentation's (field 1) on the attribute its code names (field 4, "1" to "8" for rows 0 to
// 7); each other gear's (field 1) on the attribute of its code (field 2). A value that is not a
// whole number, or a code that names no attribute, adds nothing.
void addGearBonuses(AttributeTable& table, const Records& armor, const Records& augmentations,
                    const Records& otherGear);

// The general data as the file keeps it, from the wizard's list (two role texts, the history
// and the wizard's choices): the role texts taken off the front, then an empty description,
// the role ("first: second"), an empty description and two empty condition texts appended.
// Nothing when the list is too short to hold the two role texts and the six entries after them.
struct GeneralData {
    std::vector<std::string> entries;
    std::string role;
};
std::optional<GeneralData> finishGeneralData(std::vector<std::string> wizardList);

// The initiative table of a new character: 1D6, 1D6 and 2D6.
inline constexpr std::array<std::array<std::int32_t, 2>, 3> kNewInitiatives{
    {{1, 6}, {1, 6}, {2, 6}}};

// The matrix data of a new character: six empty texts.
inline constexpr std::size_t kMatrixFields = 6;

} // namespace creation
