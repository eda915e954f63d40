#pragma once
// The named entries of a character's general data (`personajeLista`). The personal data are
// addressed by their position from the start, the last five entries by their distance from the
// end: no index or marker in the file separates the two groups, so a character with more
// personal data keeps its descriptions and conditions at the end all the same.

#include <cstddef>
#include <cstdint>
#include <string>

#include "storage/character_file.h"

namespace storage {

enum class GeneralEntry : std::uint8_t {
    // From the start.
    HistoryText0, // the first text of the history step (the character's full name)
    HistoryText1,
    Metatype,
    Magic, // the magic or resonance choice
    Cash,  // cash left, a whole number
    Debt,  // the credit taken at creation and owed, a whole number
    // From the end.
    Description0,
    Role, // the role step's concept and description, joined
    Description2,
    Condition0,
    Condition1, // when not empty, the number that sizes the matrix monitor
};

// How many general entries the last group holds, counted from the end.
inline constexpr std::size_t kEntriesFromEnd = 5;

// The entry, or nullptr when the general data are too short to hold it (a blank record, or one
// of a wizard still collecting it).
std::string* generalEntry(CharacterFile& character, GeneralEntry which);
const std::string* generalEntry(const CharacterFile& character, GeneralEntry which);

// The entry's text, or an empty one when there is none.
std::string generalText(const CharacterFile& character, GeneralEntry which);

} // namespace storage
