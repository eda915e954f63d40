// Sheets that were cut short, edited by hand or are not sheets at all: reading must stay
// bounded by the text and never misplace what it does read.

#include "storage/character_file.h"
#include "text/lines.h"

#include "tests/storage/sample_character.h"
#include "tests/storage/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <random>

namespace storage {

using plaintext::splitLines;
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Record = std::vector<std::string>;

// Version, no general entries, 21 zero attribute rows and the initiative table: what comes
// before the lists.
std::string headerBeforeLists() {
    return "1\n0\n21\n" + test_support::zeroRows(21) + "0\n0\n0\n0\n0\n0\n";
}

// The upper bound for how many records a text may give, counted with the library's own line
// splitting so that both agree on what a line is.
std::size_t lineCount(std::string_view text) {
    return splitLines(text).size();
}

TEST(ReadHostileSheet, ALineThatIsNotANumberMakesTheSheetUnreadable) {
    const struct {
        const char* name;
        std::string text;
        const char* error;
    } cases[] = {
        {"general count", "1\nabc\n", "line 2: general data count \"abc\" is not a whole number"},
        {"empty count line", "1\n\n", "line 2: general data count \"\" is not a whole number"},
        {"count beyond int32", "1\n2147483648\n", "line 2: general data count"},
        {"fractional count", "1\n1.5\n", "\"1.5\" is not a whole number"},
        {"attribute count", "1\n0\nx\n", "line 3: Ati count \"x\""},
        {"attribute value", "1\n0\n21\n1\nx\n", "line 5: attribute value \"x\" is not a number"},
        {"attribute nan", "1\n0\n21\nnan\n", "line 4: attribute value \"nan\" is not a number"},
        {"initiative value", "1\n0\n0\n1.5\n",
         "line 4: initiative value \"1.5\" is not a whole number"},
        {"list count", headerBeforeLists() + "abc\n", "line 52: Armor count \"abc\""},
        {"last list count", headerBeforeLists() + "0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\nzz\n",
         "Mat count \"zz\""},
        {"long garbage is cut in the message", "1\n" + std::string(500, 'g') + "\n",
         "\"gggggggggggggggggggggggggggggggggggggggg...\" is"},
    };
    for (const auto& c : cases) {
        const ReadResult result = parseCharacterFile(c.text);
        // One bad number refuses the whole sheet; nothing read before it is handed out.
        EXPECT_FALSE(result.file) << c.name;
        EXPECT_THAT(result.error, HasSubstr(c.error)) << c.name;
    }
}

TEST(ReadHostileSheet, HugeAndNegativeCountsReadOnlyWhatIsThere) {
    // Puts the given text right after the initiative table, so its first line is the Armor count.
    const auto cut = [](std::string_view armorPart) {
        return parseCharacterFile(headerBeforeLists() + std::string(armorPart));
    };
    // Seven lines for a count of two billion: two whole records and one completed with blanks.
    ReadResult huge = cut("2000000000\na\nb\nc\nd\ne\nf\ng\n");
    ASSERT_TRUE(huge.file) << huge.error;
    EXPECT_THAT(huge.file->listaArmor,
                ElementsAre(Record{"a", "b", "c"}, Record{"d", "e", "f"}, Record{"g", "", ""}));
    // Once the text has run out, the lists that follow come out empty, without an error for their
    // missing counts.
    EXPECT_THAT(huge.file->listaMatrix, IsEmpty());

    // A negative count makes no records; the next line is the next list's count.
    ReadResult negative = cut("-5\n1\neye\n1\n2\n3\n4\n");
    ASSERT_TRUE(negative.file) << negative.error;
    EXPECT_THAT(negative.file->listaArmor, IsEmpty());
    // Shows that reading did not lose its place: the 1 after -5 is this list's count, and the five
    // lines after it fill one record.
    EXPECT_THAT(negative.file->listaAumentos, ElementsAre(Record{"eye", "1", "2", "3", "4"}));

    ReadResult hugeGeneral = parseCharacterFile("0\n2000000000\nx\ny\n");
    ASSERT_TRUE(hugeGeneral.file) << hugeGeneral.error;
    // With 0 as the first line, two blank entries follow those that were read. The million-line
    // test below starts with another number and gets no such blanks.
    EXPECT_THAT(hugeGeneral.file->personajeLista, ElementsAre("x", "y", "", ""));

    ReadResult hugeRows = parseCharacterFile("1\n0\n2000000000\n1,5\n2\n3,5\n");
    ASSERT_TRUE(hugeRows.file) << hugeRows.error;
    // The stated two billion rows neither allocate nor shrink anything: the table keeps its fixed
    // size. The three values, with a decimal comma accepted, fill row 0 and half of row 1, and the
    // rest stays 0.
    ASSERT_EQ(hugeRows.file->puntosAtributos.size(), kAttributeRows);
    EXPECT_EQ(hugeRows.file->puntosAtributos[0], (std::array<double, 2>{1.5, 2}));
    EXPECT_EQ(hugeRows.file->puntosAtributos[1], (std::array<double, 2>{3.5, 0}));
}

// Each cut leaves complete lines only, so every line present must be read where it belongs.
TEST(ReadHostileSheet, CutsAtLineEndsKeepWhatCameBefore) {
    const std::string sheet = test_support::handWrittenSheet();
    // Parses the sheet up to and including the first occurrence of `marker`. Each marker ends in a
    // line break, so the cut falls at a line end, and it spans several lines to single out one
    // place in the sheet.
    const auto afterLine = [&](std::string_view marker) {
        const std::size_t at = sheet.find(marker);
        EXPECT_NE(at, std::string::npos) << marker;
        return parseCharacterFile(std::string_view(sheet).substr(0, at + marker.size()));
    };

    const ReadResult inGeneral = afterLine("2\nAna\n");
    ASSERT_TRUE(inGeneral.file);
    // The count says 2 but one entry is there: the general list simply ends, where a list record
    // would be filled up with blanks.
    EXPECT_THAT(inGeneral.file->personajeLista, ElementsAre("Ana"));
    EXPECT_EQ(inGeneral.file->puntosAtributos, CharacterFile{}.puntosAtributos);

    const ReadResult inRow = afterLine("21\n3.5\n");
    ASSERT_TRUE(inRow.file);
    EXPECT_EQ(inRow.file->puntosAtributos[0], (std::array<double, 2>{3.5, 0}));
    EXPECT_EQ(inRow.file->puntosAtributos.size(), kAttributeRows);

    // The values fill the table pair by pair, so three lines give {1, 2} and {-3, 0}, and the last
    // pair stays zero.
    const ReadResult inInitiative = afterLine("1e+20\n1\n2\n-3\n");
    ASSERT_TRUE(inInitiative.file);
    EXPECT_EQ(inInitiative.file->iniciativas,
              (std::array<std::array<std::int32_t, 2>, 3>{{{1, 2}, {-3, 0}, {0, 0}}}));

    const ReadResult inRecord = afterLine("eye\n1\n");
    ASSERT_TRUE(inRecord.file);
    EXPECT_THAT(inRecord.file->listaArmor, ElementsAre(Record{"vest", "6", ""}));
    // The cut falls after the second of five fields; the other three come back blank so that a
    // record has its full width whatever was missing.
    EXPECT_THAT(inRecord.file->listaAumentos, ElementsAre(Record{"eye", "1", "", "", ""}));
    EXPECT_THAT(inRecord.file->listaSkills, IsEmpty());
}

// For a cut at a line end: every value read equals the whole sheet's value, or is the blank a
// missing line reads as.
void expectReadAsPrefixOf(const CharacterFile& cut, const CharacterFile& whole, std::size_t at) {
    // Not symmetric: the first argument is the value from the cut sheet, the only side that may be
    // blank.
    const auto sameOrBlank = [](const std::string& a, const std::string& b) {
        return a.empty() || a == b;
    };
    ASSERT_LE(cut.personajeLista.size(), whole.personajeLista.size()) << at;
    // No blank is allowed here, unlike in the records below: a missing general entry shortens the
    // list instead of leaving an empty string.
    for (std::size_t i = 0; i < cut.personajeLista.size(); ++i)
        EXPECT_EQ(cut.personajeLista[i], whole.personajeLista[i]) << at;
    // Runs over the fixed number of rows, which a cut sheet has too; for a number, the blank of a
    // missing line is 0.
    for (std::size_t r = 0; r < kAttributeRows; ++r)
        for (std::size_t col = 0; col < 2; ++col)
            EXPECT_TRUE(cut.puntosAtributos[r][col] == 0 ||
                        cut.puntosAtributos[r][col] == whole.puntosAtributos[r][col])
                << at;
    using Records = CharacterFile::Records;
    // Pointers to members let one loop check all lists of records. The vehicle and matrix lists
    // hold plain strings, have another type and are not covered by it. A new list of records has
    // to be added here by hand.
    for (Records CharacterFile::*list :
         {&CharacterFile::listaArmor, &CharacterFile::listaAumentos, &CharacterFile::listaContactos,
          &CharacterFile::listaCualidades, &CharacterFile::listaOtherGear,
          &CharacterFile::listaSkills, &CharacterFile::listaSpell, &CharacterFile::listaWeaponMelee,
          &CharacterFile::listaWeaponRange, &CharacterFile::listaAccesoRapido}) {
        const Records& got = cut.*list;
        const Records& full = whole.*list;
        // Has to come before the loop, which uses the cut list's indexes on the whole one.
        ASSERT_LE(got.size(), full.size()) << at;
        for (std::size_t r = 0; r < got.size(); ++r) {
            ASSERT_EQ(got[r].size(), full[r].size()) << at;
            for (std::size_t f = 0; f < got[r].size(); ++f)
                EXPECT_PRED2(sameOrBlank, got[r][f], full[r][f]) << at;
        }
    }
}

TEST(ReadHostileSheet, EveryPrefixOfASheetReadsSafely) {
    const std::string sheet = test_support::handWrittenSheet();
    const CharacterFile whole = parseCharacterFile(sheet).file.value();
    // Includes both ends: the empty text, which has to read without error, and the complete sheet.
    for (std::size_t at = 0; at <= sheet.size(); ++at) {
        const std::string_view prefix = std::string_view(sheet).substr(0, at);
        const ReadResult result = parseCharacterFile(prefix);
        const bool atLineEnd = at == 0 || sheet[at - 1] == '\n';
        if (!result.file) {
            // Only a number cut inside its line ("-2.25" → "-") may be refused.
            EXPECT_FALSE(atLineEnd) << at << ": " << result.error;
            continue;
        }
        // A record needs at least one line of its own, so there can never be more records than
        // lines, whatever the counts claim. This holds for cuts inside a line too.
        EXPECT_LE(test_support::recordsMade(*result.file), lineCount(prefix)) << at;
        // A cut inside a line can leave a shortened value, or a smaller count that shifts the
        // meaning of what follows, so values are compared at line ends only.
        if (atLineEnd) expectReadAsPrefixOf(*result.file, whole, at);
    }
}

TEST(ReadHostileSheet, AMillionLinesOfGarbageStayBounded) {
    // A fixed seed, so that a failure can be repeated.
    std::mt19937 random(20240611);
    const auto lines = [&](auto makeLine) {
        std::string text;
        for (int i = 0; i < 1'000'000; ++i)
            text += makeLine() + "\n";
        return text;
    };

    // Every line a count of two billion: all of them after the first two become entries.
    const ReadResult allCounts =
        parseCharacterFile(lines([] { return std::string("2000000000"); }));
    ASSERT_TRUE(allCounts.file) << allCounts.error;
    // A million lines less the version and the count.
    EXPECT_EQ(allCounts.file->personajeLista.size(), 999'998u);
    // The general entries have used up the text, so the last list has nothing to read.
    EXPECT_THAT(allCounts.file->listaMatrix, IsEmpty());

    // Random small numbers: counts and values mixed, every line read as something.
    const std::string numbers =
        lines([&] { return std::to_string(static_cast<int>(random() % 9) - 2); });
    const ReadResult mixed = parseCharacterFile(numbers);
    // The numbers run from -2 to 6, each of them valid as a count, a value or a text, so this
    // sheet may not be refused.
    ASSERT_TRUE(mixed.file) << mixed.error;
    EXPECT_LE(test_support::recordsMade(*mixed.file), 1'000'000u);

    // Random bytes: refused or read, never more than the lines there are.
    const std::string bytes =
        lines([&] { return std::string(random() % 8, static_cast<char>(random())); });
    const ReadResult binary = parseCharacterFile(bytes);
    // Bounded by the lines actually counted rather than by a million, since a random byte can
    // itself be a line break and add lines.
    if (binary.file)
        EXPECT_LE(test_support::recordsMade(*binary.file), lineCount(bytes));
    else
        EXPECT_THAT(binary.error, HasSubstr("is not a"));
}

} // namespace
} // namespace storage

namespace storage {
namespace {

// The line limit counts every line of a file, those after the last list too, and wins over
// any other fault; a file of exactly the limit reads.
TEST(ReadHostileSheet, TheLineLimitCountsEveryLineOfTheFile) {
    const std::string sample = formatCharacterFile(test_support::sampleCharacter());
    const std::size_t sampleLines = plaintext::countLines(sample);
    // Adds one line break for each line still wanted, so the result has exactly `lines` lines. The
    // text may not have more than that already, or the unsigned subtraction would wrap round.
    const auto padded = [](std::string text, std::size_t lines) {
        return text + std::string(lines - plaintext::countLines(text), '\n');
    };
    struct Case {
        const char* name;
        std::string text;
        bool reads;
    };
    // The first two cases differ by a single line and so fix the limit exactly. The third shows
    // that a lone carriage return ends a line that counts. In the last two, the excess of lines
    // has to be reported rather than the huge or damaged count.
    const Case cases[] = {
        {"a sheet padded to the limit", padded(sample, kCharacterFileMaxLines), true},
        {"a sheet padded past the limit", padded(sample, kCharacterFileMaxLines + 1), false},
        {"lines after the last list, ended by a carriage return",
         padded(sample, kCharacterFileMaxLines) + "tail\r", false},
        {"a count of two billion records over too many lines",
         padded("1\n0\n0\n0\n0\n0\n0\n0\n0\n2000000000\n", kCharacterFileMaxLines + 1), false},
        {"a damaged count among too many lines", padded("1\nmany\n", kCharacterFileMaxLines + 1),
         false},
    };
    ASSERT_LT(sampleLines, kCharacterFileMaxLines);
    test_support::TempDir dir;
    for (const Case& c : cases) {
        // The same file is rewritten for each case, and the temporary stream has closed it before
        // it is read below.
        std::ofstream(dir / "Limit.data", std::ios::binary | std::ios::trunc) << c.text;
        const ReadResult read = readCharacterFile(dir / "Limit.data");
        if (c.reads) {
            ASSERT_TRUE(read.file) << c.name << ": " << read.error;
            // The blank lines after the last list add nothing: the padded sheet equals the plain
            // one.
            EXPECT_EQ(*read.file, test_support::sampleCharacter()) << c.name;
            continue;
        }
        EXPECT_FALSE(read.file) << c.name;
        // The status sets this refusal apart from an unreadable number, which the "many" case
        // would otherwise give.
        EXPECT_EQ(read.status, ReadStatus::TooManyLines) << c.name;
        EXPECT_THAT(read.error,
                    HasSubstr("more than " + std::to_string(kCharacterFileMaxLines) + " lines"))
            << c.name;
    }
}

} // namespace
} // namespace storage
