#pragma once

// The roster ("personajes.data"): the names of the saved characters, one per line, in the
// order the user sees them.

#include "storage/atomic_file.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace storage {

// Every line is a name, empty lines included, in file order. nullopt when the file is
// missing or unreadable (an empty file is an empty roster).
std::optional<std::vector<std::string>> readRoster(const std::filesystem::path& path);

// One name per line, each ended by "\n", saved atomically. A "\r" or "\n" inside a name is
// written as a blank so the name cannot split into two.
WriteResult writeRoster(const std::filesystem::path& path, const std::vector<std::string>& names);

} // namespace storage
