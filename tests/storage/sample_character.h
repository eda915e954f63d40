#pragma once

// Characters and sheet texts shared by the character file tests.

#include "storage/character_file.h"

#include <string>

namespace storage::test_support {

// Several records in every list at their exact widths, empty strings, non-ASCII text and
// attribute values that need all 15 digits; formatting and reading it back must give it again.
CharacterFile sampleCharacter();

// A sheet written by hand, one record per list with every field distinct, so a field read
// from the wrong line shows. Its contents are spelled out in character_file_reading_test.cpp.
std::string handWrittenSheet();

// "0\n" repeated: `rows` attribute rows of zeros.
std::string zeroRows(int rows);

// Entries and records made from the file's lines (attribute rows and the two entries a
// version 0 file gets are not counted): never more than the file has lines.
std::size_t recordsMade(const CharacterFile& file);

} // namespace storage::test_support
