#pragma once

// The play state of one character: what happens at the table and is not part of the character
// itself, kept beside its file in "play/<name>.data" so that the character file keeps its
// layout. Today it holds the marked boxes of the three condition monitors.
//
// A text file of lines, every line ended by "\n":
//   play-state 1                the header: the format and its version
//   [monitors]                  a section: its name in brackets, its lines up to the next one
//   physical 0 1 4              a monitor's name, then the positions of its marked boxes
//   stun
//   matrix 2
// Sections a reader does not know are skipped whole, so a later version can add one (a roll
// history, say) without older readers refusing the file; the version changes only when the
// meaning of an existing line does. Blank lines are ignored everywhere.

#include "storage/atomic_file.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace storage {

// Files above this size are refused unread: a play state is a few hundred bytes.
inline constexpr std::size_t kPlayStateMaxBytes = 1 << 20;
// Box positions run from 0 to this; a larger one is garbage.
inline constexpr int kMaxMarkedBox = 999;

enum class MonitorId : std::size_t { Physical, Stun, Matrix };
inline constexpr std::size_t kMonitorCount = 3;

struct PlayState {
    // The marked boxes of each monitor by position, ascending, each at most once.
    std::array<std::vector<int>, kMonitorCount> marks;

    std::vector<int>& of(MonitorId m) { return marks[static_cast<std::size_t>(m)]; }
    const std::vector<int>& of(MonitorId m) const { return marks[static_cast<std::size_t>(m)]; }
    bool operator==(const PlayState&) const = default;
};

// The file's text for a state. Positions are written ascending and once each, whatever order
// or repeats the state holds.
std::string formatPlayState(const PlayState& state);

// The state a text holds, or nothing (with the reason in `error`) when it is not a play state of
// a version this reader knows, or a line of a known section is malformed.
std::optional<PlayState> parsePlayState(std::string_view text, std::string& error);

struct PlayStateRead {
    PlayState state;    // empty (no marks) unless the file was read cleanly
    bool found = false; // whether there was a file at all
    std::string error;  // why a file that exists was not taken; empty when it was
    // The file's bytes whenever it was read whole, the ones that did not parse too.
    std::optional<std::string> bytes;
};

// Reads a character's play state. A missing, unreadable, oversized or malformed file gives the
// empty state: play state never stops a character from opening.
PlayStateRead readPlayStateFile(const std::filesystem::path& path);

// Writes the state atomically, making its folder first when it is missing.
WriteResult writePlayStateFile(const std::filesystem::path& path, const PlayState& state);

} // namespace storage
