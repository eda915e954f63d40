#pragma once

// Reads a file's bytes in one go; every file the app keeps is small enough for that.

#include <filesystem>
#include <optional>
#include <string>

namespace storage {

// The file's bytes, or nullopt when it is missing or cannot be read.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

// As above; on failure `error` says why ("cannot open <path>: No such file or directory").
std::optional<std::string> readWholeFile(const std::filesystem::path& path, std::string& error);

} // namespace storage
