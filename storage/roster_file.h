#pragma once

// The roster ("personajes.data"): the names of the saved characters, one per line, in the
// order the user sees them.

#include "storage/atomic_file.h"
#include "storage/whole_file.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace storage {

// Every line is a name, empty lines included, in text order.
std::vector<std::string> parseRoster(std::string_view text);

// One name per line, each ended by "\n". A "\r" or "\n" inside a name is written as a blank so
// the name cannot split into two.
std::string formatRoster(const std::vector<std::string>& names);

// The most names a roster may hold. Each name becomes a button on the main menu, which costs
// a few KB, so the names rather than the bytes bound what a roster costs: a file of
// kRosterFileMaxBytes line feeds would otherwise make sixteen million buttons. No one keeps
// ten thousand characters on a phone.
inline constexpr std::size_t kRosterMaxNames = 10'000;

// The names of the file (parseRoster), or why there are none.
struct RosterRead {
    std::optional<std::vector<std::string>> names;
    ReadStatus status = ReadStatus::Ok; // TooManyLines: more than kRosterMaxNames names
    std::string error;                  // the reason with the path, for the log; empty when read
};

// The file's names. None when the file is missing or refused (see readBounded: not a regular
// file, a link out of its directory, longer than kRosterFileMaxBytes; or more than
// kRosterMaxNames lines). An empty file is an empty roster.
RosterRead readRosterFile(const std::filesystem::path& path);

// Starts reading the roster file at path on a thread of its own, for a start that has other work
// to do meanwhile: the next readRosterFile of that path takes the names it read (waiting for
// them), instead of reading the file again. A read that found no names is not taken; the file is
// read afresh. endRosterPrefetch drops a read no one took, so that a later read is never older
// than the call.
void prefetchRosterFile(const std::filesystem::path& path);
void endRosterPrefetch();

// As readRosterFile, with the reason in `error`.
std::optional<std::vector<std::string>> readRoster(const std::filesystem::path& path,
                                                   std::string& error);
std::optional<std::vector<std::string>> readRoster(const std::filesystem::path& path);

// formatRoster, saved atomically. More than kRosterMaxNames names are refused (EFBIG) and the
// file is left as it was: a roster the reader would refuse is never written.
WriteResult writeRoster(const std::filesystem::path& path, const std::vector<std::string>& names);

} // namespace storage
