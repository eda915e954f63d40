/*
 * Checks reading and writing of the roster, a file with one name per line, and the read that can
 * be started ahead of its use. Reader tests write raw bytes to a temporary file and compare the
 * names; writer tests compare the bytes or read them back. The two sides must agree on empty
 * names, line breaks and the name limit, or a saved roster could come back different or be
 * refused.
 */
#include "storage/roster_file.h"
#include "storage/whole_file.h"

#include "tests/storage/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>

namespace storage {
namespace {

using ::testing::ElementsAreArray;
using namespace std::string_literals;

TEST(ReadRoster, EveryLineIsAName) {
    const struct {
        const char* name;
        // A std::string rather than a char pointer, since the binary case holds a zero byte that
        // would end a C string early.
        std::string text;
        std::vector<std::string> names;
    } cases[] = {
        {"empty file is an empty roster", "", {}},
        {"file order kept", "Zoe\nAnn\n", {"Zoe", "Ann"}},
        {"no final line feed", "Zoe\nAnn", {"Zoe", "Ann"}},
        {"CRLF", "Zoe\r\nAnn\r\n", {"Zoe", "Ann"}},
        {"empty lines are names", "\nZoe\n\n", {"", "Zoe", ""}},
        {"binary bytes kept", "\xff\0\x01\n\xc3\xa9"s, {"\xff\0\x01"s, "\xc3\xa9"}},
    };
    for (const auto& c : cases) {
        test_support::TempDir dir;
        std::ofstream(dir / "personajes.data", std::ios::binary) << c.text;
        const auto names = readRoster(dir / "personajes.data");
        ASSERT_TRUE(names) << c.name;
        EXPECT_THAT(*names, ElementsAreArray(c.names)) << c.name;
    }
}

TEST(ReadRoster, MissingFileIsNotAnEmptyRoster) {
    test_support::TempDir dir;
    // The empty file in the test above gives a roster with no names; a missing one gives nullopt,
    // so callers can tell them apart.
    EXPECT_EQ(readRoster(dir / "personajes.data"), std::nullopt);
}

TEST(ReadRoster, AReadStartedEarlyIsTakenOnceByTheReadOfItsFileAndNeverLater) {
    test_support::TempDir dir;
    const auto path = dir / "personajes.data";
    const auto other = dir / "other.data";
    const auto write = [](const std::filesystem::path& file, const char* text) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    };
    // Turns a failed read into an empty list, so a failure shows as a mismatch with the expected
    // names.
    const auto names = [&] {
        return readRosterFile(path).names.value_or(std::vector<std::string>{});
    };
    write(path, "Ann\nBo\n");
    write(other, "Zed\n");
    prefetchRosterFile(path);
    // A read of another file is its own.
    EXPECT_THAT(*readRosterFile(other).names, ElementsAreArray({"Zed"}));
    EXPECT_THAT(names(), ElementsAreArray({"Ann", "Bo"}));
    // Taken once: the next read is of the file as it is now.
    write(path, "Cy\n");
    // Had the early read been kept after its first use, this would still give Ann and Bo.
    EXPECT_THAT(names(), ElementsAreArray({"Cy"}));
    // One that no one took is dropped, never read later.
    prefetchRosterFile(path);
    // Must come before the file is rewritten and read: a pending early read could otherwise hand
    // back Cy instead of Dee.
    endRosterPrefetch();
    write(path, "Dee\n");
    EXPECT_THAT(names(), ElementsAreArray({"Dee"}));
    // One that found no file is not taken: the file made since is read.
    std::filesystem::remove(path);
    prefetchRosterFile(path);
    write(path, "Eve\n");
    EXPECT_THAT(names(), ElementsAreArray({"Eve"}));
    // The pending read is state outside this test, so it is ended here rather than left for a
    // later one.
    endRosterPrefetch();
}

TEST(WriteRoster, WritesOneLinePerNameAndBreaksNoName) {
    test_support::TempDir dir;
    const auto path = dir / "personajes.data";
    ASSERT_TRUE(writeRoster(path, {"Ann", "two\r\nlines", "", "cr\rlf\n"}).ok);
    // Carriage return and line feed are replaced one by one, so "two\r\nlines" gets two blanks,
    // and the empty name becomes an empty line.
    EXPECT_EQ(readWholeFile(path), "Ann\ntwo  lines\n\ncr lf \n");
}

TEST(WriteRoster, RoundTripsManyLongAndBinaryNames) {
    test_support::TempDir dir;
    const auto path = dir / "personajes.data";
    std::vector<std::string> names;
    // As many as a roster may hold, the three below included.
    for (std::size_t i = 0; i + 3 < kRosterMaxNames; ++i)
        names.push_back("name " + std::to_string(i));
    names.push_back(std::string(1 << 20, 'L'));
    names.push_back("\0\x80\xfe"s);
    // An empty last name adds nothing but a line feed, which the reader must count as a name for
    // the sizes to match.
    names.push_back("");
    ASSERT_TRUE(writeRoster(path, names).ok);
    EXPECT_EQ(readRoster(path), names);
}

TEST(WriteRoster, NeverWritesARosterTheReaderWouldRefuse) {
    test_support::TempDir dir;
    const auto path = dir / "personajes.data";
    // A good roster goes in first, so the last check can show that the refused write left it
    // untouched.
    ASSERT_TRUE(writeRoster(path, {"Ann", "Bo"}).ok);
    const std::vector<std::string> tooMany(kRosterMaxNames + 1, "Runner");
    const WriteResult result = writeRoster(path, tooMany);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.errorNumber, EFBIG);
    EXPECT_EQ(readRoster(path), (std::vector<std::string>{"Ann", "Bo"}));
}

} // namespace
} // namespace storage
