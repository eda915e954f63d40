// Writing sheets: what is written must read back as it was, and stay aligned whatever the
// strings and records hold.

#include "storage/character_file.h"
#include "storage/whole_file.h"
#include "text/lines.h"

#include "tests/storage/sample_character.h"
#include "tests/storage/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace storage {

using plaintext::splitLines;
namespace {

using ::testing::ElementsAre;
using Record = std::vector<std::string>;

TEST(WriteCharacterFile, EveryListRoundTripsThroughTheDisk) {
    test_support::TempDir dir;
    const auto path = dir / "Ana.data";
    const CharacterFile sample = test_support::sampleCharacter();

    const WriteResult written = writeCharacterFile(path, sample);
    ASSERT_TRUE(written.ok) << written.error;
    const ReadResult read = readCharacterFile(path);

    // Fatal, because the optional is dereferenced on the next line.
    ASSERT_TRUE(read.file) << read.error;
    EXPECT_EQ(*read.file, sample);
    // The file holds exactly the formatted text, so nothing is added or converted on the way to
    // the disk.
    EXPECT_EQ(readWholeFile(path), formatCharacterFile(sample));
}

TEST(WriteCharacterFile, EndsEveryLineWithLineFeedOnly) {
    const std::string text = formatCharacterFile(test_support::sampleCharacter());
    // back() on an empty string is undefined, so this has to stop the test.
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    EXPECT_EQ(text.find('\r'), std::string::npos);
    EXPECT_NE(text.substr(0, 3), "\xef\xbb\xbf"); // no BOM
}

TEST(WriteCharacterFile, WritesEachLineBreakInsideAStringAsOneBlank) {
    CharacterFile c;
    // Carriage return and line feed are replaced one by one, so "\r\n" becomes two blanks and a
    // string keeps its length. In the same way "\r\n\r\n" below comes back as four blanks.
    c.personajeLista = {"two\nlines", "crlf\r\nend"};
    c.listaArmor = {{"a\rb", "\n", "c"}};
    c.listaVehiculo = {"\r\n\r\n"};
    c.listaMatrix = {"m\n"};
    // A break in the first field with text in the sixth: had it been written as a real line break,
    // "last" would move down a line and the list after it would start in the wrong place.
    c.listaAccesoRapido = {{"q\n", "", "", "", "", "last"}};

    const ReadResult back = parseCharacterFile(formatCharacterFile(c));

    ASSERT_TRUE(back.file) << back.error;
    EXPECT_THAT(back.file->personajeLista, ElementsAre("two lines", "crlf  end"));
    EXPECT_THAT(back.file->listaArmor, ElementsAre(Record{"a b", " ", "c"}));
    EXPECT_THAT(back.file->listaVehiculo, ElementsAre("    "));
    EXPECT_THAT(back.file->listaAccesoRapido, ElementsAre(Record{"q ", "", "", "", "", "last"}));
    EXPECT_THAT(back.file->listaMatrix, ElementsAre("m "));
}

TEST(WriteCharacterFile, WritesRecordsAtTheirListsWidth) {
    CharacterFile c;
    // Armor records are three lines wide. The three cases are too short, empty and too long:
    // missing fields are written as empty lines and fields past the third are left out.
    c.listaArmor = {{"short"}, {}, {"a", "b", "c", "dropped", "dropped too"}};
    c.listaWeaponRange = {{"gun", "1"}};
    // This list comes last in the sheet, so finding "after" in it shows that the lists before it
    // took up exactly the lines their counts promise.
    c.listaMatrix = {"after"};

    const std::string text = formatCharacterFile(c);
    const ReadResult back = parseCharacterFile(text);

    ASSERT_TRUE(back.file) << back.error;
    EXPECT_THAT(back.file->listaArmor,
                ElementsAre(Record{"short", "", ""}, Record{"", "", ""}, Record{"a", "b", "c"}));
    EXPECT_THAT(back.file->listaWeaponRange,
                ElementsAre(Record{"gun", "1", "", "", "", "", "", ""}));
    EXPECT_THAT(back.file->listaMatrix, ElementsAre("after"));
    // Looks at the written text itself, since surplus fields could also have ended up where the
    // reader does not look.
    EXPECT_EQ(text.find("dropped"), std::string::npos);
}

TEST(WriteCharacterFile, WritesTheAttributeRowsThereAre) {
    CharacterFile c;
    // More rows than kAttributeRows: the written count must follow the table's real size, or the
    // two extra rows would be read as initiative values.
    c.puntosAtributos.assign(23, {1.5, -1});
    const std::vector<std::string> lines = splitLines(formatCharacterFile(c));
    // version, general count 0, then the attribute row count
    ASSERT_GT(lines.size(), 3u);
    // With no general entries, index 2 is the row count. The two values of the first row then take
    // a line each, at 3 and 4.
    EXPECT_EQ(lines[2], "23");
    EXPECT_EQ(lines[3], "1.5");
    EXPECT_EQ(lines[4], "-1");
}

TEST(WriteCharacterFile, FailureLeavesTheSavedSheet) {
    test_support::TempDir dir;
    const auto path = dir / "Ana.data";
    ASSERT_TRUE(writeCharacterFile(path, test_support::sampleCharacter()).ok);
    // Taken before the failing write, so the comparison at the end is with the bytes of the good
    // save.
    const auto before = readWholeFile(path);

    // Ana.data is a regular file but is used as a folder here. Nothing can be created beneath it
    // whatever the user's rights, so the failure is certain.
    const WriteResult failed = writeCharacterFile(dir / "Ana.data" / "x.data", CharacterFile{});

    EXPECT_FALSE(failed.ok);
    EXPECT_FALSE(failed.error.empty());
    EXPECT_EQ(readWholeFile(path), before);
}

} // namespace
} // namespace storage
