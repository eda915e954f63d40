// Reading sheets as they are found on disk: the current layout, the older one, odd
// attribute row counts.

#include "storage/character_file.h"
#include "text/lines.h"

#include "tests/storage/sample_character.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace storage {

using plaintext::splitLines;
namespace {

using ::testing::ElementsAre;
using Record = std::vector<std::string>;

// "e1\n" ... "e<count>\n"
std::string entryLines(int count) {
    // A count of 0 gives an empty string. The last entry is closed with a line feed too, so
    // callers can append the next count line straight after it.
    std::string text;
    for (int i = 1; i <= count; ++i) {
        text += 'e';
        text += std::to_string(i);
        text += '\n';
    }
    return text;
}

// EXPECT rather than ASSERT, because this function returns a value. A refused text is reported
// with its error and replaced by a blank character, so the caller goes on without touching an
// empty optional.
CharacterFile parsed(std::string_view text) {
    ReadResult result = parseCharacterFile(text);
    EXPECT_TRUE(result.file) << result.error;
    return result.file.value_or(CharacterFile{});
}

TEST(ReadCharacterFile, ReadsEveryValueOfAHandWrittenSheetFromItsLine) {
    const CharacterFile c = parsed(test_support::handWrittenSheet());

    // The second entry is an empty line in the sheet. It must be kept as an entry, or every line
    // after it would be taken for the wrong value.
    EXPECT_THAT(c.personajeLista, ElementsAre("Ana", ""));
    // Fatal on a mismatch, because index 20 is read below.
    ASSERT_EQ(c.puntosAtributos.size(), kAttributeRows);
    EXPECT_EQ(c.puntosAtributos[0], (std::array<double, 2>{3.5, 4}));
    EXPECT_EQ(c.puntosAtributos[1], (std::array<double, 2>{-2.25, 0}));
    EXPECT_EQ(c.puntosAtributos[2], (std::array<double, 2>{0, 0}));
    // Compared exactly: 15 significant digits must survive the reading, and 1e20 lies beyond what
    // a 64-bit integer holds.
    EXPECT_EQ(c.puntosAtributos[20], (std::array<double, 2>{123456.789012345, 1e20}));
    EXPECT_EQ(c.iniciativas,
              (std::array<std::array<std::int32_t, 2>, 3>{{{1, 2}, {-3, 4}, {5, 6}}}));
    EXPECT_THAT(c.listaArmor, ElementsAre(Record{"vest", "6", ""}));
    EXPECT_THAT(c.listaAumentos, ElementsAre(Record{"eye", "1", "0.5", "ea", "eb"}));
    EXPECT_THAT(c.listaContactos, ElementsAre(Record{"broker", "3", "4"}));
    EXPECT_THAT(c.listaCualidades, ElementsAre(Record{"lucky", "5", "pos"}));
    EXPECT_THAT(c.listaOtherGear, ElementsAre(Record{"rope", "1", "kg"}));
    EXPECT_THAT(c.listaSkills, ElementsAre(Record{"stealth", "2", "agi", "sa", "sb"}));
    EXPECT_THAT(c.listaSpell, ElementsAre(Record{"bolt", "ct", "rg", "du", "dv", "sd"}));
    EXPECT_THAT(c.listaWeaponMelee, ElementsAre(Record{"knife", "2", "ma", "mb"}));
    EXPECT_THAT(c.listaWeaponRange,
                ElementsAre(Record{"pistol", "r1", "r2", "r3", "r4", "r5", "r6", "r7"}));
    EXPECT_THAT(c.listaVehiculo, ElementsAre("bike", "van"));
    EXPECT_THAT(c.listaAccesoRapido, ElementsAre(Record{"dodge", "q1", "q2", "q3", "q4", "q5"}));
    EXPECT_THAT(c.listaMatrix, ElementsAre("deck"));

    // Writing what was read gives the same text byte for byte, so number formatting, empty entries
    // and the order of the lists are covered at once.
    EXPECT_EQ(formatCharacterFile(c), test_support::handWrittenSheet());
}

TEST(ReadCharacterFile, LogsEachCountItReads) {
    std::vector<std::string> log;
    const ReadResult result = parseCharacterFile(
        test_support::handWrittenSheet(), [&](std::string_view line) { log.emplace_back(line); });
    ASSERT_TRUE(result.file) << result.error;
    // Labels are matched exactly, including whether a blank stands before the count, and in the
    // order in which the counts are read.
    EXPECT_THAT(log,
                ElementsAre("Personaje 1", "Ati 21", "Armor 1", "Aume 1", "Cont 1", "Cuali1",
                            "Ohter1", "Skill 1", "Spell 1", "Me 1", "Ra1", "Veh2", "ACR1", "Mat1"));
}

TEST(ReadCharacterFile, OlderLayoutGainsTwoEmptyGeneralEntries) {
    std::string text = "0\n12\n" + entryLines(12);
    text += "21\n" + test_support::zeroRows(21) + "1\n2\n3\n4\n5\n6\n1\nvest\n6\nkg\n";

    std::vector<std::string> log;
    const ReadResult result =
        parseCharacterFile(text, [&](std::string_view l) { log.emplace_back(l); });
    ASSERT_TRUE(result.file) << result.error;
    const CharacterFile& c = *result.file;
    // The older layout also logs the last general entry it read.
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[0], "Personaje 0");
    EXPECT_EQ(log[1], "e12");
    EXPECT_EQ(log[2], "Ati 21");

    // 12 entries read plus two blanks make 14. The blanks go at the end, so e12 keeps index 11.
    ASSERT_EQ(c.personajeLista.size(), 14u);
    EXPECT_EQ(c.personajeLista[11], "e12");
    EXPECT_EQ(c.personajeLista[12], "");
    EXPECT_EQ(c.personajeLista[13], "");
    EXPECT_EQ(c.iniciativas[2][1], 6);
    EXPECT_THAT(c.listaArmor, ElementsAre(Record{"vest", "6", "kg"}));
    // Written again, the sheet takes the current layout: version 1, count 14, and two empty lines
    // between e12 and the row count.
    const std::string expectedStart = "1\n14\n" + entryLines(12) + "\n\n21\n";
    EXPECT_EQ(formatCharacterFile(c).substr(0, expectedStart.size()), expectedStart);
}

TEST(ReadCharacterFile, OtherAttributeRowCountsKeepEveryIndexSafeAndLoseNothing) {
    // The counts lie on both sides of kAttributeRows: none, one, one short, exact, one more and
    // far more.
    for (const int rows : {0, 1, 20, 21, 22, 40}) {
        std::string text = "1\n0\n" + std::to_string(rows) + "\n";
        // Row r holds r + 1 and its negative, so a swapped column or shifted row shows up as a
        // wrong value.
        for (int r = 0; r < rows; ++r)
            text += std::to_string(r + 1) + "\n-" + std::to_string(r + 1) + "\n";
        text += "7\n8\n9\n10\n11\n12\n1\nvest\n6\nkg\n";

        const CharacterFile c = parsed(text);

        // Short tables are filled up to kAttributeRows and longer ones keep all their rows: 20
        // rows become 21, while 40 stay 40.
        const std::size_t expectedRows = std::max<std::size_t>(rows, kAttributeRows);
        ASSERT_EQ(c.puntosAtributos.size(), expectedRows) << rows;
        for (std::size_t r = 0; r < expectedRows; ++r) {
            // Rows the text did not have are expected to be zero. There -v is negative zero, which
            // compares equal to 0, so one formula serves both kinds of row.
            const double v = static_cast<int>(r) < rows ? static_cast<double>(r + 1) : 0.0;
            EXPECT_EQ(c.puntosAtributos[r], (std::array<double, 2>{v, -v})) << rows << " " << r;
        }
        // The lines after the table still land where they belong.
        EXPECT_EQ(c.iniciativas[0][0], 7) << rows;
        EXPECT_EQ(c.iniciativas[2][1], 12) << rows;
        EXPECT_THAT(c.listaArmor, ElementsAre(Record{"vest", "6", "kg"})) << rows;
        // version, general count, then the row count
        EXPECT_EQ(splitLines(formatCharacterFile(c)).at(2), std::to_string(expectedRows));
    }
}

TEST(ReadCharacterFile, ReadsCommaDecimalsAndAnyVersionButZeroAsCurrent) {
    // One general entry, then 21 attribute rows: the first with decimal commas, the other 20 zero.
    const std::string rest = "1\nx\n21\n3,5\n-0,25\n" + test_support::zeroRows(20);
    // The older layout needs the line to be exactly "0"; even " 0" with a leading blank counts as
    // current. Were the older layout chosen, two blank entries would follow "x" and the list check
    // would fail.
    for (const char* version : {"1", "2", "", "abc", " 0"}) {
        const CharacterFile c = parsed(std::string(version) + "\n" + rest);
        EXPECT_THAT(c.personajeLista, ElementsAre("x")) << version;
        EXPECT_EQ(c.puntosAtributos[0], (std::array<double, 2>{3.5, -0.25})) << version;
    }
}

TEST(ReadCharacterFile, EmptyTextIsABlankCharacterButAMissingFileIsAnError) {
    // With no lines at all, missing counts read as none and the attribute table still has its
    // default rows.
    EXPECT_EQ(parsed(""), CharacterFile{});
    const ReadResult missing = readCharacterFile("/nonexistent-dir/sheet.data");
    EXPECT_FALSE(missing.file);
    // The operating system's own reason must reach the caller, not just the fact that the read
    // failed.
    EXPECT_THAT(missing.error, ::testing::HasSubstr("No such file or directory"));
}

} // namespace
} // namespace storage
