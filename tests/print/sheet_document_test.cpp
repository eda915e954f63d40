// The printed sheet's document: the rules it prints (monitor sizes, marks and wound penalties)
// and what it makes of short or missing data.
#include "print/sheet_document.h"
#include "tests/print/sample_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace {

using print::MonitorBlock;
using print::TableBlock;

// Returns a reference into `doc`, so the document has to outlive it; the tests keep theirs in a
// named variable for that reason. A missing block throws, which ends the test there instead of
// handing back something that cannot be read.
const MonitorBlock& monitorsOf(const print::SheetDocument& doc) {
    for (const auto& block : doc.blocks)
        if (const auto* m = std::get_if<MonitorBlock>(&block)) return *m;
    throw std::runtime_error("no monitor block");
}

// Gives the first table with exactly this heading, as a pointer into `doc.blocks`. Null means no
// such table was printed, and the rolls and ledger test relies on that to tell an absent table
// from an empty one.
const TableBlock* tableNamed(const print::SheetDocument& doc, const std::string& heading) {
    for (const auto& block : doc.blocks)
        if (const auto* t = std::get_if<TableBlock>(&block); t && t->heading == heading) return t;
    return nullptr;
}

TEST(PrintedMonitors, BoxesFollowTheSizeValueUpToTheBoxesLaidOut) {
    // The pairs fit 8 boxes plus half the value rounded towards zero, plus one for an odd value,
    // held within 0 and 18: 5 gives 8 + 2 + 1 = 11 and -3 gives 8 - 1 + 1 = 8, while 21 would give
    // 19 and stops at 18. The int32 extremes show that the sum must not overflow before it is
    // limited.
    const struct {
        std::int32_t value;
        int boxes;
    } cases[] = {{0, 8},   {1, 9},   {2, 9},   {5, 11},  {6, 11},         {-1, 9},       {-3, 8},
                 {-16, 0}, {-40, 0}, {20, 18}, {21, 18}, {INT32_MAX, 18}, {INT32_MIN, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(print::monitorBoxes(c.value), c.boxes) << "value " << c.value;
}

TEST(PrintedMonitors, MarksInsideTheMonitorCountOnceTowardsThePenalty) {
    // Marks are box indexes from 0, so 0 to 10 are valid on 11 boxes. The penalty is one die for
    // each three whole marks: 2 marks cost nothing, 3 cost one die and 7 cost two.
    const struct {
        std::vector<int> marks;
        std::string summary;
    } cases[] = {
        {{}, "0 of 11 marked \u00b7 no wound penalty"},
        {{0, 1}, "2 of 11 marked \u00b7 no wound penalty"},
        {{0, 4, 10}, "3 of 11 marked \u00b7 wound penalty -1 die"},
        {{0, 1, 2, 3, 4, 5, 6}, "7 of 11 marked \u00b7 wound penalty -2 dice"},
        // Beyond the 11 boxes, before the first, or twice: not marks.
        {{2, 2, 11, 17, -1, 999}, "1 of 11 marked \u00b7 no wound penalty"},
    };
    for (const auto& c : cases) {
        print::PrintedCharacter character = print::test_support::sampleSheet(); // Body 5
        character.marks[0] = c.marks;
        const auto doc = print::buildSheetDocument(character, {});
        const auto& physical = monitorsOf(doc).monitors[0];
        EXPECT_EQ(physical.summary, c.summary);
        ASSERT_EQ(physical.marked.size(), 11u);
        // Counting above zero turns a mark given twice into one marked box, and stopping at box 10
        // leaves out the indexes that have no box.
        for (int i = 0; i < 11; ++i)
            EXPECT_EQ(physical.marked[static_cast<std::size_t>(i)],
                      std::count(c.marks.begin(), c.marks.end(), i) > 0)
                << "box " << i;
    }
}

TEST(PrintedMonitors, TheMatrixMonitorIsSizedByTheDeviceRatingOnly) {
    const struct {
        // 6 gives 8 + 3 = 11 boxes and 3, read despite the blanks around it, gives 8 + 1 + 1 = 10.
        // Text that yields no number, or one too large, gives no boxes at all, unlike a size value
        // of 0, which gives 8.
        std::string rating;
        int boxes;
    } cases[] = {{"6", 11}, {" 3 ", 10}, {"", 0}, {"six", 0}, {"99999999999", 0}};
    for (const auto& c : cases) {
        print::PrintedCharacter character = print::test_support::sampleSheet();
        // The device rating is read from the last general entry, so replacing that one string
        // resizes the matrix monitor.
        character.file.personajeLista.back() = c.rating;
        const auto doc = print::buildSheetDocument(character, {});
        const auto& matrix = monitorsOf(doc).monitors[2];
        EXPECT_EQ(matrix.boxes, c.boxes) << "rating '" << c.rating << "'";
        if (c.boxes == 0) {
            EXPECT_EQ(matrix.summary, "Not sized: no device rating");
        }
    }
}

TEST(PrintedDocument, ShortOrMissingDataGivesEmptyCellsInFullRows) {
    print::PrintedCharacter character;
    character.name = "Wren Ashby";
    character.file.personajeLista = {"Wren"}; // far fewer entries than a sheet has
    character.file.puntosAtributos.clear();
    // The empty first record must still take up a row; the check that "Lockwork" stands in row 1
    // depends on it.
    character.file.listaSkills = {{}, {"Lockwork"}};
    character.file.listaWeaponRange = {{"Copper Lantern Pistol", "6P"}};
    // Seven fields: the "7" at index 5 is the penalty source and must end the row, with "extra"
    // dropped.
    character.file.listaAccesoRapido = {{"Dodge the Tram", "1", "2", "3", "4", "7", "extra"}};
    character.marks = {{{-5, 3}, {1}, {2}}};
    print::PrintOptions options;
    // Asks for the rolls table too, so that its row widths are checked with the others.
    options.includeRolls = true;
    const print::SheetDocument doc = print::buildSheetDocument(character, options);
    std::size_t tables = 0;
    for (const auto& block : doc.blocks) {
        const auto* table = std::get_if<TableBlock>(&block);
        if (!table) continue;
        ++tables;
        EXPECT_EQ(table->weights.size(), table->columns.size()) << table->heading;
        for (const auto& row : table->rows)
            EXPECT_EQ(row.size(), table->columns.size()) << table->heading;
    }
    // Without this, a document with no tables would pass the loop above unchecked.
    EXPECT_GT(tables, 10u);
    // A penalty source that is no monitor is printed as it stands.
    EXPECT_EQ(tableNamed(doc, "Quick rolls")->rows[0].back(), "7");
    EXPECT_EQ(tableNamed(doc, "Skills")->rows[1][0], "Lockwork");
}

TEST(PrintedDocument, RollsWhenAskedAndTheLedgerWhenItHasLines) {
    const struct {
        bool includeRolls;
        bool withLedger;
    } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const auto& c : cases) {
        print::PrintedCharacter character = print::test_support::sampleSheet();
        if (!c.withLedger) character.ledger.clear();
        print::PrintOptions options;
        options.includeRolls = c.includeRolls;
        const auto doc = print::buildSheetDocument(character, options);
        const TableBlock* rolls = tableNamed(doc, "Last rolls");
        const TableBlock* ledger = tableNamed(doc, "Ledger");
        // A table that is not wanted must be left out altogether, not printed without rows.
        EXPECT_EQ(rolls != nullptr, c.includeRolls);
        EXPECT_EQ(ledger != nullptr, c.withLedger);
        if (rolls) {
            EXPECT_EQ(rolls->rows.size(), character.rolls.size());
        }
        if (ledger) {
            // An appendix: last, on a page of its own.
            ASSERT_GE(doc.blocks.size(), 2u);
            EXPECT_TRUE(std::holds_alternative<print::PageBreakBlock>(doc.blocks.end()[-2]));
            // Compares addresses: the ledger found by its heading has to be the very last block,
            // not just a table equal to it.
            EXPECT_EQ(ledger, std::get_if<TableBlock>(&doc.blocks.back()));
        }
    }
}

} // namespace
