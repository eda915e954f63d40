#pragma once

// The roll history of one character, kept beside its play state in "play/<name>.history": the
// last rolls, newest first. A text file, every line ended by "\n":
//   roll-history 1                                   the header: the format and its version
//   chain 1766530800 12 4 1 2 0 Sneaking             one roll a line (below)
// A roll's line: its kind (plain, once, chain, initiative), the time in seconds since 1970, the
// pool, hits, ones, re-rolls and the initiative's total (0 for other kinds), then the title to
// the end of the line. A line that does not read so is skipped; a file that does not start with
// the header, or is larger than kRollHistoryMaxBytes, reads as no history at all.

#include "storage/atomic_file.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace storage {

inline constexpr std::size_t kRollHistoryCap = 100;
inline constexpr std::size_t kRollHistoryMaxBytes = 1 << 20;

enum class RollKind { Plain, Once, Chain, Initiative };

struct RollRecord {
    RollKind kind = RollKind::Plain;
    std::int64_t time = 0; // seconds since 1970, UTC
    std::int64_t pool = 0; // dice thrown first (for an initiative, its dice)
    std::int64_t hits = 0;
    std::int64_t ones = 0;
    std::int64_t rerolls = 0;
    std::int64_t total = 0; // an initiative's score; 0 for the other kinds
    std::string title;      // one line

    friend bool operator==(const RollRecord&, const RollRecord&) = default;
};

// At most kRollHistoryCap records are written and read, the first ones (the newest).
std::string formatRollHistory(const std::vector<RollRecord>& history);
std::vector<RollRecord> parseRollHistory(std::string_view text);

// A missing, unreadable, oversized or garbage file is an empty history.
std::vector<RollRecord> readRollHistoryFile(const std::filesystem::path& path);
// The same, handing out the file's bytes whenever it was read whole (nothing when it was missing,
// unreadable or oversized).
std::vector<RollRecord> readRollHistoryFile(const std::filesystem::path& path,
                                            std::optional<std::string>& bytes);
// Written atomically, its folder made first when missing.
WriteResult writeRollHistoryFile(const std::filesystem::path& path,
                                 const std::vector<RollRecord>& history);

} // namespace storage
