#pragma once

// The one rule for turning a character's name into the name of its file ("<name>.data" in the
// data directory). Every place that makes a file name from a name (the name entry of a new
// character, opening, saving, deleting and cloning one) asks it first, so that no name typed by
// a player or read from a hand-edited roster can reach a file outside the data directory, or
// the roster and settings files themselves.

#include <cstddef>
#include <string_view>

namespace storage {

// The suffix of every character's file.
inline constexpr std::string_view kCharacterFileSuffix = ".data";
// The longest file name (in bytes) the file systems the app runs on accept.
inline constexpr std::size_t kMaxFileNameBytes = 255;

// Whether `name` makes one plain file name of a character: not empty, not "." or "..", without
// "/", "\", a line feed, a carriage return or a NUL, not the stem of the roster ("personajes")
// or the settings ("info") in any letter case, and with "<name>.data" at most 255 bytes long.
bool isCharacterFileStem(std::string_view name);

} // namespace storage
