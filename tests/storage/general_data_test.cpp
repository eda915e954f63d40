// The general data's named entries: the personal data from the start, the last five from the
// end, and nothing for general data too short to reach an entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "storage/general_data.h"

namespace {

using storage::GeneralEntry;

storage::CharacterFile withEntries(std::size_t count) {
    storage::CharacterFile c;
    for (std::size_t i = 0; i < count; ++i)
        c.personajeLista.push_back("e" + std::to_string(i));
    return c;
}

TEST(GeneralData, NamesEachEntryByItsPlaceFromTheStartOrTheEnd) {
    // Two history texts: 6 personal entries, then the five from the end.
    const storage::CharacterFile eleven = withEntries(11);
    const std::pair<GeneralEntry, const char*> cases[] = {
        {GeneralEntry::HistoryText0, "e0"}, {GeneralEntry::HistoryText1, "e1"},
        {GeneralEntry::Metatype, "e2"},     {GeneralEntry::Magic, "e3"},
        {GeneralEntry::Cash, "e4"},         {GeneralEntry::Debt, "e5"},
        {GeneralEntry::Description0, "e6"}, {GeneralEntry::Role, "e7"},
        {GeneralEntry::Description2, "e8"}, {GeneralEntry::Condition0, "e9"},
        {GeneralEntry::Condition1, "e10"},
    };
    for (const auto& [entry, text] : cases)
        EXPECT_EQ(storage::generalText(eleven, entry), text) << static_cast<int>(entry);
    // More personal data move the last five along with the end.
    EXPECT_EQ(storage::generalText(withEntries(14), GeneralEntry::Role), "e10");
    EXPECT_EQ(storage::generalText(withEntries(14), GeneralEntry::Debt), "e5");
}

TEST(GeneralData, ShortGeneralDataReachOnlyTheEntriesTheyHold) {
    storage::CharacterFile blank;
    for (auto entry : {GeneralEntry::HistoryText0, GeneralEntry::Condition1})
        EXPECT_EQ(storage::generalEntry(blank, entry), nullptr);
    storage::CharacterFile two = withEntries(2);
    EXPECT_EQ(storage::generalText(two, GeneralEntry::Condition0), "e0");
    EXPECT_EQ(storage::generalEntry(two, GeneralEntry::Role), nullptr);
    EXPECT_EQ(storage::generalEntry(two, GeneralEntry::Metatype), nullptr);
    // What an entry points at is the record's own text.
    *storage::generalEntry(two, GeneralEntry::Condition1) = "4";
    EXPECT_EQ(two.personajeLista[1], "4");
}

} // namespace
