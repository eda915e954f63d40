#pragma once

// A character's ledger, kept beside its play state in "play/<name>.ledger": every karma and cash
// award, every purchase with karma, every undo and every change by hand of a value the ledger
// prices, oldest first, each with the balances after it. Entries are only ever added.
//
// A text file of lines, every line ended by "\n":
//   ledger 1                     the header: the format and its version
//   [entries]                    a section: its name in brackets, its lines up to the next one
//   <entry>                      one entry a line: fields separated by tabs (below)
// Sections a reader does not know are skipped whole, and an entry line may carry more fields
// than this reader knows, so that a later version can add either without older readers refusing
// the file. Blank lines are ignored everywhere.
//
// An entry's fields, in order: the time in seconds since 1970; its kind (a word, below); the
// karma and the cash it moved; the karma and the cash after it; what it changed (a target word
// and an index, "attribute 3"; "-" for nothing); the value before and the value after; for an
// undo the index of the entry it undoes (-1 otherwise); 1 when a price was set by hand (0
// otherwise); what happened, in words; the reason typed. Texts never hold a tab or a line break:
// the writer makes each a blank.
//
// A ledger is read whole or not at all: a line of a known section that does not read, or a
// balance that is not the one before it plus what its entry moved, makes the file damaged.

#include "storage/atomic_file.h"
#include "storage/whole_file.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace storage {

// Files above this size are refused unread. An entry is some 100 bytes: ten thousand of them
// take about a megabyte.
inline constexpr std::size_t kLedgerMaxBytes = std::size_t{16} << 20;
// Every amount and balance stays within this magnitude, so that no sum of two can overflow and
// every one is exact in the attribute table's doubles.
inline constexpr std::int64_t kLedgerMaxAmount = 1'000'000'000'000'000; // 10^15

enum class LedgerKind {
    Started,  // the balances the sheet held when the ledger began
    Karma,    // karma earned (negative: a penalty)
    Cash,     // money earned or spent
    Purchase, // an improvement bought with karma
    Undo,     // a purchase reversed, its price given back
    ByHand,   // a value changed by hand on the sheet
    Found,    // the sheet found holding other balances when the character was opened
};

// What a purchase or a change by hand changed.
enum class LedgerTarget {
    None,
    Attribute, // an attribute row's base value; index the row
    Rating,    // a skill's rating; index the skill's record
    Specialty, // a skill's specialty ("True" or "False"); index the skill's record
    Spell,     // a spell learned; index the spell's record
    Quality,   // a positive quality taken; index its position in the quality table
    BuyOff,    // a negative quality bought off; index its position in the quality table
    Cash,      // the cash on the sheet
};

struct LedgerEntry {
    std::int64_t time = 0; // seconds since 1970, UTC
    LedgerKind kind = LedgerKind::Karma;
    std::int64_t karma = 0; // moved: positive earned or given back, negative spent
    std::int64_t cash = 0;
    std::int64_t karmaAfter = 0;
    std::int64_t cashAfter = 0;
    LedgerTarget target = LedgerTarget::None;
    std::int64_t index = 0;
    std::string before; // the target's value before and after, as the sheet shows it
    std::string after;
    std::int64_t undoes = -1; // an undo: the index of the entry it reverses
    bool priceByHand = false;
    std::string what;   // one line: what happened
    std::string reason; // one line: the reason typed

    friend bool operator==(const LedgerEntry&, const LedgerEntry&) = default;
};

// The file's text for these entries.
std::string formatLedger(const std::vector<LedgerEntry>& entries);
// The text of one entry line, without its line feed.
std::string formatLedgerEntry(const LedgerEntry& entry);

// The entries a text holds, or nothing (with the reason in `error`) when it is not a ledger of a
// version this reader knows, a line of its entries does not read, or its balances do not add up.
std::optional<std::vector<LedgerEntry>> parseLedger(std::string_view text, std::string& error);

struct LedgerRead {
    // Ok with the entries; Missing when there is no file; otherwise why it was refused (not a
    // regular file, too large, cannot be read, or Damaged: its text is no ledger).
    ReadStatus status = ReadStatus::Missing;
    std::vector<LedgerEntry> entries;
    std::string error;                // why not, when refused
    std::optional<std::string> bytes; // the file's bytes whenever it was read whole
};

// Reads a ledger through the bounded reader: a regular file of at most kLedgerMaxBytes, a link
// only to a file in its own folder unless `links` says otherwise.
LedgerRead readLedgerFile(const std::filesystem::path& path,
                          Links links = Links::WithinTheirDirectory);

// Written atomically, its folder made first when missing.
WriteResult writeLedgerFile(const std::filesystem::path& path,
                            const std::vector<LedgerEntry>& entries);

} // namespace storage
