#pragma once
// The large character the benchmarks save, load and open: 1,000 records in every list and 1,000
// vehicle and matrix strings (about 0.89 MB as a file); and the floor of saving: the same bytes
// written as an atomic save must at least write them.

#include <filesystem>
#include <string>

#include "storage/character_file.h"

namespace bench {

inline constexpr int kRecordsPerList = 1000;

const storage::CharacterFile& largeCharacter();

// The same with 5,000 records in every list (about 4.6 MB as a file): the open measured where
// reading the file, not the sheet's fixed work, takes most of the time.
inline constexpr int kHugeRecordsPerList = 5000;
const storage::CharacterFile& hugeCharacter();

// The same character with a list's screen of records in every list: what a floor that shows
// full lists, but only as much as one screen holds, is measured on.
inline constexpr int kOneScreenRecords = 10;
const storage::CharacterFile& oneScreenCharacter();

// Writes bytes to a temporary file beside path, fsyncs it, renames it over path and fsyncs the
// directory: the system calls an atomic save cannot avoid. False when a call fails.
bool writeAndSyncFloor(const std::filesystem::path& path, const std::string& bytes);

} // namespace bench
