/*
 * Checks the text size file by writing it into a temporary directory and reading it back, with
 * readWholeFile showing the raw bytes. Whatever cannot be used gives 100 percent. The status
 * separates the causes: odd content is still Ok, while an absent, non-regular or too large file
 * has a status of its own.
 */
#include "storage/text_size_file.h"
#include "storage/whole_file.h"

#include "tests/storage/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <sys/stat.h>

namespace storage {
namespace {

TEST(TextSizeFile, ReadsAnOfferedSizeAndEverythingElseAsTheLayoutsOwn) {
    const struct {
        const char* text;
        std::int32_t percent;
    } cases[] = {
        {"pocketsheet text size\n150\n", 150},
        {"anything\r\n200\r\n", 200},
        {"x\n 125 \n", 125},
        {"x\n100\n", 100},
        {"x\n175\n", 100}, // a size not offered
        {"x\n-200\n", 100},
        {"x\nlarge\n", 100},
        {"x\n", 100}, // no size line
        {"", 100},
        {"x\n99999999999\n", 100},
    };
    test_support::TempDir dir;
    for (const auto& c : cases) {
        // The unnamed stream closes at the end of this statement, so the bytes are in the file
        // before the read; trunc drops the previous case's text.
        std::ofstream(dir / kTextSizeFile, std::ios::binary | std::ios::trunc) << c.text;
        const TextSizeRead read = readTextSize(dir / kTextSizeFile);
        EXPECT_EQ(read.status, ReadStatus::Ok) << c.text;
        EXPECT_EQ(read.percent, c.percent) << c.text;
    }
}

TEST(TextSizeFile, WritesTwoLinesThatReadBackAndNeverASizeNotOffered) {
    test_support::TempDir dir;
    const auto path = dir / kTextSizeFile;
    for (const std::int32_t percent : kTextSizes) {
        ASSERT_TRUE(writeTextSize(path, percent).ok);
        EXPECT_EQ(readWholeFile(path), "pocketsheet text size\n" + std::to_string(percent) + "\n");
        EXPECT_EQ(readTextSize(path).percent, percent);
    }
    // Writing 300 reports success, yet the file then reads as 100.
    ASSERT_TRUE(writeTextSize(path, 300).ok);
    EXPECT_EQ(readTextSize(path).percent, 100);
}

TEST(TextSizeFile, AMissingRefusedOrOversizedFileReadsAsTheLayoutsOwnAndIsLeftAsItIs) {
    test_support::TempDir dir;
    const TextSizeRead missing = readTextSize(dir / kTextSizeFile);
    EXPECT_EQ(missing.status, ReadStatus::Missing);
    EXPECT_EQ(missing.percent, 100);

    const auto fifo = dir / "fifo.data";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const TextSizeRead refused = readTextSize(fifo); // must not block on a FIFO with no writer
    EXPECT_EQ(refused.status, ReadStatus::NotRegularFile);
    EXPECT_EQ(refused.percent, 100);

    const auto large = dir / "large.data";
    // The second line holds a valid 200, so accepting just the start of the file would show. The
    // six bytes before the filler put it over the limit.
    const std::string bytes = "x\n200\n" + std::string(kSettingsFileMaxBytes, '#');
    std::ofstream(large, std::ios::binary) << bytes;
    const TextSizeRead tooLarge = readTextSize(large);
    EXPECT_EQ(tooLarge.status, ReadStatus::TooLarge);
    EXPECT_EQ(tooLarge.percent, 100);
    // A doubled limit lets the whole file through, to prove the refused read changed nothing.
    EXPECT_EQ(readWholeFile(large, kSettingsFileMaxBytes * 2), bytes);
}

} // namespace
} // namespace storage
