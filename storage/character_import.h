#pragma once

// Taking in a character file from outside the app (one the player picked): a bounded read that
// accepts only a regular file of a limited size, and a check that its text is a character file
// this app wrote (or could have written), before a single byte of it is kept.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "storage/whole_file.h"

namespace storage {

// What the app opens, it takes in: a larger file could be imported but never opened.
inline constexpr std::size_t kImportMaxBytes = kCharacterFileMaxBytes;

// A picked file is read as any file of the app is (storage/whole_file.h), following a link
// wherever it leads: the player chose it.
using ImportRead = ReadStatus;
using ImportReadResult = BoundedRead;
inline ImportReadResult readImportFile(const std::filesystem::path& path,
                                       std::size_t maxBytes = kImportMaxBytes) {
    return readBounded(path, maxBytes, Links::Anywhere);
}

enum class ImportCheck {
    Ok,
    NotText,          // a NUL or another control byte, or bytes that are not UTF-8
    NotCharacterFile, // text, but not the character file's layout from its first line to its last
    TooManyLines,     // more lines than a character file may have to be opened
};

// Whether `text` is a whole character file: version "0" or "1", every count a whole number of
// zero or more followed by as many lines as it calls for, 21 attribute rows of numbers, the six
// initiative numbers, and nothing after the last list but blank lines.
ImportCheck checkCharacterText(std::string_view text);

// One of the app's own files that stands in for a character's (its backup), read as the app
// reads a character file (links only within its folder) and checked as an import is.
struct CheckedCharacterRead {
    BoundedRead read;
    ImportCheck check = ImportCheck::Ok; // of the bytes; meaningful when read.status is Ok
    bool ok() const { return read.status == ReadStatus::Ok && check == ImportCheck::Ok; }
};
CheckedCharacterRead readCheckedCharacterFile(const std::filesystem::path& path);

} // namespace storage
