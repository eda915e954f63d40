/*
 * Derives a new character's stored data in plain values, before anything is saved. The attribute
 * table must be built first, because the gear bonuses are added onto its second column while the
 * first keeps the values without gear. The general data is independent of both.
 */
#include "Scripts/creation/character_tables.h"

#include "Scripts/rules/attribute_codes.h"
#include "Scripts/rules/derived_rows.h"
#include "text/numbers.h"

namespace creation {

namespace {

constexpr std::size_t kRows = 21;
constexpr std::size_t kArmorRow = 20;

std::string fieldOf(const std::vector<std::string>& record, std::size_t k) {
    // A record too short for the field reads as empty text instead of past its end.
    return k < record.size() ? record[k] : std::string();
}

void addBonus(AttributeTable& table, std::size_t row, const std::string& value) {
    if (const auto bonus = plaintext::parseWholeNumber(value)) {
        table[row][1] += *bonus;
        // The sums of the attribute follow its effective value.
        if (row != kArmorRow) attributes::followEffective(table, row, *bonus);
    }
}

} // namespace

std::optional<AttributeTable> attributeTable(const std::vector<std::int32_t>& a,
                                             std::int32_t magicPoints) {
    // The rows below index up to a[8] unchecked, so any other size has to stop here.
    if (a.size() != 9) return std::nullopt;
    // Sums are taken as doubles: two 32-bit values never overflow there.
    auto v = [&](std::size_t i) { return static_cast<double>(a[i]); };
    // The order is the table's row numbering, which gear codes and the armor row rely on. With
    // a[2] = 3 and a[6] = 4, rows 11 and 12 hold 7 and row 13 holds 8.
    const double rows[kRows] = {v(0),
                                v(1),
                                v(2),
                                v(3),
                                v(4),
                                v(5),
                                v(6),
                                v(7),
                                v(8),
                                0,
                                static_cast<double>(magicPoints),
                                v(2) + v(6),
                                v(2) + v(6),
                                2 * v(6),
                                v(4) + v(7),
                                v(4) + v(6),
                                v(5) + v(6),
                                v(0) + v(4),
                                10,
                                v(2) + v(3),
                                v(0)};
    AttributeTable table(kRows);
    for (std::size_t r = 0; r < kRows; ++r)
        table[r] = {rows[r], rows[r]};
    return table;
}

void addGearBonuses(AttributeTable& table, const Records& armor, const Records& augmentations,
                    const Records& otherGear) {
    // Bonuses are written by row number without a further check, so a table lacking row 20 is left
    // untouched.
    if (table.size() <= kArmorRow) return;
    // Armor adds up rather than the highest counting: values 9 and 6 on a Body of 3 make 18.
    for (const auto& record : armor)
        addBonus(table, kArmorRow, fieldOf(record, 1));
    for (const auto& record : augmentations)
        if (const auto row = attributes::rowOfCode(fieldOf(record, 4)))
            addBonus(table, *row, fieldOf(record, 1));
    for (const auto& record : otherGear)
        if (const auto row = attributes::rowOfCode(fieldOf(record, 2)))
            addBonus(table, *row, fieldOf(record, 1));
}

// The list is taken by value, so the caller's own stays whole if building or saving fails later.
std::optional<GeneralData> finishGeneralData(std::vector<std::string> wizardList) {
    // Two role texts, two history texts, metatype, magic, cash and debt at the least.
    if (wizardList.size() < 8) return std::nullopt;
    GeneralData out;
    // The role is joined before the erase below removes its two texts. Eight texts leave six, and
    // the five appended make eleven, with the role at index 7.
    out.role = wizardList[0] + ": " + wizardList[1];
    wizardList.erase(wizardList.begin(), wizardList.begin() + 2);
    out.entries = std::move(wizardList);
    out.entries.insert(out.entries.end(), {"", out.role, "", "", ""});
    return out;
}

} // namespace creation
