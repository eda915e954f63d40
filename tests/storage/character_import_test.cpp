/*
 * Puts texts through checkCharacterText and files through readImportFile. The text check gives one
 * of three answers: Ok, NotText for bytes that are not plain UTF-8 text, and NotCharacterFile for
 * text that is not a complete sheet. Many cases start from blankCharacter() and change one place,
 * so the answer can be traced to that change. The file test looks at the file's kind and size and
 * compares the bytes handed back with those written.
 */
#include "storage/character_import.h"

#include <gtest/gtest.h>

#include <fstream>

#include "storage/character_file.h"
#include "tests/storage/temp_dir.h"

namespace storage {
namespace {

using test_support::TempDir;

// Comes from the formatter instead of a literal, so the cases built on it follow the layout that
// is really written.
std::string blankCharacter() {
    return formatCharacterFile(CharacterFile{});
}

struct CheckCase {
    const char* what;
    // A std::string rather than a C string, because one case has a NUL byte inside and needs its
    // length kept.
    std::string text;
    ImportCheck expected;
};

class CheckCharacterText : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckCharacterText, TellsACharacterFileFromEverythingElse) {
    EXPECT_EQ(checkCharacterText(GetParam().text), GetParam().expected) << GetParam().what;
}

// Keeps the first line feed, so line must not end with one. It may contain one: "1\nmany" keeps
// version 1 and puts "many" where the general count was. The text must have a line feed, since
// substr throws when find returns npos.
std::string replaceFirstLine(const std::string& text, const std::string& line) {
    return line + text.substr(text.find('\n'));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CheckCharacterText,
    ::testing::Values(
        CheckCase{"as written", blankCharacter(), ImportCheck::Ok},
        CheckCase{"older version", replaceFirstLine(blankCharacter(), "0"), ImportCheck::Ok},
        CheckCase{"byte-order mark", "\xEF\xBB\xBF" + blankCharacter(), ImportCheck::Ok},
        CheckCase{"carriage returns and blank lines after",
                  [] {
                      std::string t;
                      // Turns each line feed into a carriage return and line feed, as a sheet
                      // saved with the other line ending would have.
                      for (char c : blankCharacter())
                          t += c == '\n' ? std::string("\r\n") : std::string(1, c);
                      return t + "\n\n";
                  }(),
                  ImportCheck::Ok},
        CheckCase{"letters of any language",
                  [] {
                      CharacterFile f;
                      // Mixes letters of one, two and four UTF-8 bytes; being outside ASCII is no
                      // reason for refusal.
                      f.personajeLista = {"Søren Ōtani 🜁"};
                      return formatCharacterFile(f);
                  }(),
                  ImportCheck::Ok},
        CheckCase{"a NUL byte", std::string("1\n0\n\0", 5), ImportCheck::NotText},
        CheckCase{"an escape byte", "1\n1\n\x1b[2J\n", ImportCheck::NotText},
        CheckCase{"Latin-1", "1\n1\nJos\xe9\n", ImportCheck::NotText},
        CheckCase{"overlong UTF-8", "1\n1\n\xc0\xaf\n", ImportCheck::NotText},
        CheckCase{"a cut UTF-8 character", "1\n1\n\xe2\x82", ImportCheck::NotText},
        CheckCase{"a UTF-16 surrogate", "1\n1\n\xed\xa0\x80\n", ImportCheck::NotText},
        CheckCase{"empty", "", ImportCheck::NotCharacterFile},
        CheckCase{"version 2", replaceFirstLine(blankCharacter(), "2"),
                  ImportCheck::NotCharacterFile},
        CheckCase{"20 attribute rows",
                  [] {
                      CharacterFile f;
                      // One row below the default. Import is stricter here than
                      // parseCharacterFile, which fills up a short table with zeros.
                      f.puntosAtributos.resize(20);
                      return formatCharacterFile(f);
                  }(),
                  ImportCheck::NotCharacterFile},
        CheckCase{"a count that is no number", replaceFirstLine(blankCharacter(), "1\nmany"),
                  ImportCheck::NotCharacterFile},
        CheckCase{"an attribute that is no number",
                  [] {
                      std::string t = blankCharacter();
                      // The match starts at the row count, so adding 3 steps over "21\n" and lands
                      // on the first attribute value, whose 0 becomes x.
                      return t.replace(t.find("21\n0\n") + 3, 1, "x");
                  }(),
                  ImportCheck::NotCharacterFile},
        CheckCase{"cut before the last list",
                  [] {
                      const std::string t = blankCharacter();
                      // The blank sheet ends with "0\n", the count of the last list. Dropping
                      // those two characters leaves whole lines but one count too few.
                      return t.substr(0, t.size() - 2);
                  }(),
                  ImportCheck::NotCharacterFile},
        CheckCase{"a huge count", replaceFirstLine(blankCharacter(), "1\n2000000000"),
                  ImportCheck::NotCharacterFile},
        CheckCase{"more after the last list", blankCharacter() + "more\n",
                  ImportCheck::NotCharacterFile}));

TEST(ReadImportFile, ReadsARegularFileWholeAndRefusesAnythingElse) {
    TempDir dir;
    const std::string text = blankCharacter();
    // The temporary stream is closed at the end of this statement, so the bytes are on file before
    // the read. Binary mode keeps them as they are.
    std::ofstream(dir / "Ann.data", std::ios::binary) << text;
    const ImportReadResult read = readImportFile(dir / "Ann.data");
    EXPECT_EQ(read.status, ImportRead::Ok);
    EXPECT_EQ(read.bytes, text);

    // The limit is inclusive: a file of exactly that many bytes is read, and with a limit one byte
    // lower it is too large.
    EXPECT_EQ(readImportFile(dir / "Ann.data", text.size()).status, ImportRead::Ok);
    EXPECT_EQ(readImportFile(dir / "Ann.data", text.size() - 1).status, ImportRead::TooLarge);
    EXPECT_EQ(readImportFile(dir.path()).status, ImportRead::NotRegularFile);
    // This device never reaches an end, so it must be refused by its kind and not by reading until
    // the limit.
    EXPECT_EQ(readImportFile("/dev/zero").status, ImportRead::NotRegularFile);
    EXPECT_EQ(readImportFile(dir / "missing.data").status, ImportRead::Missing);
    EXPECT_FALSE(readImportFile(dir / "missing.data").error.empty());
}

} // namespace
} // namespace storage
