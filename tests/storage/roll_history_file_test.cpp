/*
 * Checks how roll histories are turned into text, parsed back and kept on disk. The helper roll
 * builds records that differ in kind, title and hit count, and the tests pass them through the
 * formatter and parser directly or through a file in a temporary folder. A leading "roll-history
 * 1" line is required; after it a malformed line costs just itself, while a missing, oversized or
 * outward-linked file gives an empty history.
 */
#include "storage/roll_history_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "storage/whole_file.h"
#include "tests/storage/temp_dir.h"

namespace storage {
namespace {

using test_support::TempDir;

// The value before the title is 17 for Initiative and 0 for the other kinds, so a round trip shows
// whether it survives.
RollRecord roll(RollKind kind, std::string title, std::int64_t hits = 3) {
    return {
        kind, 1766530800, 12, hits, 1, 2, kind == RollKind::Initiative ? 17 : 0, std::move(title)};
}

TEST(RollHistoryFile, RoundTripsEveryKindInItsFolder) {
    TempDir dir;
    const std::vector<RollRecord> history = {
        roll(RollKind::Chain, "Sneaking past the gate"), roll(RollKind::Once, ""),
        roll(RollKind::Plain, "  two  blanks "), roll(RollKind::Initiative, "Initiative")};
    // Nothing here makes the "play" folder, so the write succeeds only if the writer creates it.
    const auto path = dir / "play" / "Ann.history";
    ASSERT_TRUE(writeRollHistoryFile(path, history).ok);
    // rfind with position 0 matches at the start alone, so a result of 0 means the file begins
    // with this exact text.
    EXPECT_EQ(readWholeFile(path).value().rfind(
                  "roll-history 1\nchain 1766530800 12 3 1 2 0 Sneaking past the gate\nonce ", 0),
              0u);
    EXPECT_EQ(readRollHistoryFile(path), history);
}

TEST(RollHistoryFile, ATitleWithALineBreakStaysOneLine) {
    const auto read = parseRollHistory(formatRollHistory({roll(RollKind::Plain, "a\nb\rc")}));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].title, "a b c");
}

TEST(RollHistoryFile, KeepsTheFirstHundredWrittenAndRead) {
    std::vector<RollRecord> many;
    for (int i = 0; i < 130; ++i)
        many.push_back(roll(RollKind::Plain, std::to_string(i), i));
    const auto read = parseRollHistory(formatRollHistory(many));
    ASSERT_EQ(read.size(), kRollHistoryCap);
    EXPECT_EQ(read.back().title, "99");
    // Written by hand to bypass the formatter's own cut, so the parser has to stop at the cap by
    // itself.
    std::string text = "roll-history 1\n";
    for (int i = 0; i < 130; ++i)
        text += "plain 0 1 0 0 0 0 r\n";
    EXPECT_EQ(parseRollHistory(text).size(), kRollHistoryCap);
}

TEST(RollHistoryFile, GarbageIsNoHistoryAndABadLineIsSkipped) {
    EXPECT_TRUE(parseRollHistory("").empty());
    EXPECT_TRUE(parseRollHistory("roll-history 2\nplain 0 1 0 0 0 0 r\n").empty());
    EXPECT_TRUE(parseRollHistory("plain 0 1 0 0 0 0 r\n").empty());
    // Three lines fail: an unknown kind, one number too few so that "b" stands where the sixth is
    // due, and a 20-digit number that no 64-bit integer holds.
    const auto read = parseRollHistory("roll-history 1\nsideways 0 1 0 0 0 0 a\n"
                                       "plain 0 1 0 0 0 b\nplain 0 1 0 0 0 0 kept\n"
                                       "plain 0 99999999999999999999 0 0 0 0 c\n");
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].title, "kept");

    TempDir dir;
    EXPECT_TRUE(readRollHistoryFile(dir / "missing.history").empty());
    {
        std::ofstream big(dir / "big.history", std::ios::binary);
        big << "roll-history 1\n";
        // Seeking to the limit before writing leaves a file 20 bytes over it, behind a valid
        // header, so size is the reason it is refused.
        big.seekp(static_cast<std::streamoff>(kRollHistoryMaxBytes));
        big << "plain 0 1 0 0 0 0 r\n";
    }
    EXPECT_TRUE(readRollHistoryFile(dir / "big.history").empty());
}

// A history is a file of the app's own: a link leading out of its folder is refused as every
// other file of the data directory is, while a picked import follows a link wherever it goes.
TEST(RollHistoryFile, ALinkOutOfItsFolderIsNoHistory) {
    TempDir outside;
    TempDir dir;
    const auto elsewhere = outside / "Ann.history";
    ASSERT_TRUE(writeRollHistoryFile(elsewhere, {roll(RollKind::Plain, "kept")}).ok);
    std::filesystem::create_directories(dir / "play");
    std::filesystem::create_symlink(elsewhere, dir / "play" / "Ann.history");
    EXPECT_TRUE(readRollHistoryFile(dir / "play" / "Ann.history").empty());
    // Reading through the same link with Links::Anywhere proves the target exists and is readable,
    // so the empty history above comes from the link rule.
    EXPECT_EQ(
        readBounded(dir / "play" / "Ann.history", kRollHistoryMaxBytes, Links::Anywhere).status,
        ReadStatus::Ok);
}

} // namespace
} // namespace storage
