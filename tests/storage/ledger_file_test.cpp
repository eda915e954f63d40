/*
 * Takes ledger entries through their text form and their file, then compares them whole with what
 * went in. The shared sample() is a short history whose balances follow from entry to entry, a
 * rule the parser enforces. Several refusal cases damage one place in its text, so the reason for
 * refusal is known. Reading a file adds a status to this, and hands out the raw bytes even when
 * the entries are refused.
 */
#include "storage/ledger_file.h"
#include "storage/whole_file.h"

#include "tests/storage/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

namespace storage {
namespace {

using test_support::TempDir;

// karmaAfter and cashAfter are the balances once the entry has been applied. Target, before,
// after, undoes and priceByHand keep their defaults here and are set by sample() where needed.
LedgerEntry entry(LedgerKind kind, std::int64_t karma, std::int64_t cash, std::int64_t karmaAfter,
                  std::int64_t cashAfter, std::string what, std::string reason = {}) {
    LedgerEntry e;
    // One fixed time for all entries, so a written line can be compared literally.
    e.time = 1766530800;
    e.kind = kind;
    e.karma = karma;
    e.cash = cash;
    e.karmaAfter = karmaAfter;
    e.cashAfter = cashAfter;
    e.what = std::move(what);
    e.reason = std::move(reason);
    return e;
}

// Started with 10 karma and ¥500; 8 earned; Body bought for 20 and undone.
std::vector<LedgerEntry> sample() {
    // Each karma balance is the previous one plus the change: 10, then 10 + 12 = 22, 22 - 20 = 2
    // and 2 + 20 = 22. Changing one amount means changing the balances after it as well, or the
    // text no longer parses.
    std::vector<LedgerEntry> entries = {
        entry(LedgerKind::Started, 10, 500, 10, 500, "Ledger started: 10 karma, \u00a5500"),
        entry(LedgerKind::Karma, 12, 0, 22, 500, "Karma earned", "Session 2"),
        entry(LedgerKind::Purchase, -20, 0, 2, 500, "Body raised from 3 to 4"),
        entry(LedgerKind::Undo, 20, 0, 22, 500, "Undone: Body raised from 3 to 4"),
    };
    // The undo names the same target as the purchase and swaps its values: 3 to 4 becomes 4 to 3.
    entries[2].target = entries[3].target = LedgerTarget::Attribute;
    entries[2].before = entries[3].after = "3";
    entries[2].after = entries[3].before = "4";
    entries[2].priceByHand = true;
    // The index, counted from 0, of the purchase taken back. Entries that undo nothing are written
    // with -1.
    entries[3].undoes = 2;
    return entries;
}

TEST(LedgerFile, WritesOneEntryALineAndReadsBackWhatItWrote) {
    TempDir dir;
    const auto path = dir / "play" / "Ann.ledger";
    ASSERT_TRUE(writeLedgerFile(path, sample()).ok);
    const std::string text = *readWholeFile(path);
    // "ledger 1\n" is 9 characters long, so searching from 9 finds the end of the second line and
    // the comparison covers exactly the first two.
    EXPECT_EQ(text.substr(0, text.find('\n', 9) + 1), "ledger 1\n[entries]\n");
    // Tabs separate the fields: time, kind, both changes, both balances, target with index,
    // before, after, undoes (-1), the price mark (1), what and reason. The empty reason still gets
    // its tab.
    EXPECT_NE(text.find("1766530800\tpurchase\t-20\t0\t2\t500\tattribute 0\t3\t4\t-1\t1\tBody "
                        "raised from 3 to 4\t\n"),
              std::string::npos)
        << text;
    const LedgerRead read = readLedgerFile(path);
    EXPECT_EQ(read.status, ReadStatus::Ok) << read.error;
    EXPECT_EQ(read.entries, sample());
    EXPECT_EQ(read.bytes, text);
}

TEST(LedgerFile, TextsKeepToTheirFieldAndTheirLine) {
    // A tab would start a new field and a line break a new entry, so each such character is
    // written as one blank. "r\r\ns\tt" therefore comes back with two blanks after the r and one
    // after the s.
    std::vector<LedgerEntry> entries = {entry(LedgerKind::Started, 0, 0, 0, 0, "a\tb\nc"),
                                        entry(LedgerKind::Cash, 0, 5, 0, 5, "x", "r\r\ns\tt")};
    std::string error;
    const auto back = parseLedger(formatLedger(entries), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ((*back)[0].what, "a b c");
    EXPECT_EQ((*back)[1].reason, "r  s t");
}

TEST(LedgerFile, ReadsWhatALaterWriterMayAdd) {
    // An unknown section is skipped whole; an entry with more fields keeps the ones known.
    std::string text = formatLedger(sample());
    // The line in this section would be refused as an entry, so the parser must skip it by its
    // section and not by trying to read it.
    text.insert(text.find("[entries]"), "[budgets]\nanything at all\n\n");
    // The reason is the last known field, so the two added fields come after everything the parser
    // uses.
    text.replace(text.find("Session 2"), 9, "Session 2\tmore\tfields");
    // A section after the entries must end them: "1\t2" has too few fields and would be refused if
    // still read as an entry.
    text += "[notes]\n1\t2\n";
    std::string error;
    const auto back = parseLedger(text, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, sample());
}

TEST(LedgerFile, RefusesWhatIsNotAWholeLedgerSayingWhy) {
    const std::string good = formatLedger(sample());
    // Replaces the first match in a copy of the good text. The EXPECT matters: without it, a
    // pattern that no longer occurs would give an empty text, which is refused too, and the case
    // would pass without testing its damage.
    auto with = [&good](std::string_view from, std::string_view to) {
        std::string t = good;
        const std::size_t at = t.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? std::string() : t.replace(at, from.size(), to);
    };
    // Two cases rest on sample(): the balance 10 + 12 = 22 is changed to 23, and the undo is
    // pointed from the purchase at index 2 to the karma entry at index 1. The amount of nineteen
    // nines is beyond a signed 64-bit integer.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"another version", with("ledger 1", "ledger 2")},
        {"an entry outside any section", "ledger 1\n1\tkarma\t0\t0\t0\t0\t-\t\t\t-1\t0\t\t\n"},
        {"a balance that does not add up",
         with("\t22\t500\t-\t\t\t-1\t0\tKarma", "\t23\t500\t-\t\t\t-1\t0\tKarma")},
        {"an unknown kind", with("\tkarma\t", "\tgift\t")},
        {"too few fields", with("\tSession 2", "")},
        {"an amount beyond the bound", with("\t12\t0\t22", "\t9999999999999999999\t0\t22")},
        {"a target without its index", with("attribute 0", "attribute")},
        {"an undo of no purchase", with("\t2\t0\tUndone", "\t1\t0\tUndone")},
        {"a price mark neither 0 nor 1", with("\t-1\t1\tBody", "\t-1\t2\tBody")},
        {"a malformed section line", with("[entries]", "[entries")},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(parseLedger(c.text, error)) << c.name;
        // A refusal without a reason counts as a failure as well.
        EXPECT_FALSE(error.empty()) << c.name;
    }
}

TEST(LedgerFile, AMissingFileIsMissingAndARefusedOneSaysWhy) {
    TempDir dir;
    EXPECT_EQ(readLedgerFile(dir / "none.ledger").status, ReadStatus::Missing);

    std::filesystem::create_directories(dir / "folder.ledger");
    EXPECT_EQ(readLedgerFile(dir / "folder.ledger").status, ReadStatus::NotRegularFile);

    const auto large = dir / "large.ledger";
    std::ofstream(large) << formatLedger(sample());
    // Grows the file to one byte past the limit. It still starts with a good ledger, but the size
    // has to decide first.
    std::filesystem::resize_file(large, kLedgerMaxBytes + 1);
    EXPECT_EQ(readLedgerFile(large).status, ReadStatus::TooLarge);

    const auto damaged = dir / "damaged.ledger";
    // The two header lines are right, so it is the entry itself that makes the file damaged.
    std::ofstream(damaged) << "ledger 1\n[entries]\nnot an entry\n";
    const LedgerRead read = readLedgerFile(damaged);
    EXPECT_EQ(read.status, ReadStatus::Damaged);
    EXPECT_FALSE(read.error.empty());
    EXPECT_TRUE(read.entries.empty());
    // The bytes are handed out all the same: nothing is taken from them, nothing is lost.
    EXPECT_EQ(read.bytes, "ledger 1\n[entries]\nnot an entry\n");
}

} // namespace
} // namespace storage
