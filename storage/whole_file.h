#pragma once

// Reads a file's bytes in one go, refusing anything that is not a plain file of a sane size:
// a FIFO, a device, a socket or a directory is refused without blocking on it, a link is only
// followed to a regular file inside the link's own directory, and a file longer than the
// caller's limit is refused without allocating for it.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace storage {

// The largest file of each kind the app reads. Real files are far smaller (a character with
// hundreds of entries is a few dozen KB); anything larger is damage or mischief.
inline constexpr std::size_t kCharacterFileMaxBytes = std::size_t{64} << 20;
inline constexpr std::size_t kRosterFileMaxBytes = std::size_t{16} << 20;
inline constexpr std::size_t kSettingsFileMaxBytes = std::size_t{4} << 10;

// The file's bytes, or nullopt when it is missing, cannot be read, is not a regular file, is a
// link that leads out of its directory or is longer than maxBytes. On failure `error` says why
// ("cannot open <path>: No such file or directory", "cannot read <path>: not a regular file (a
// FIFO)", "cannot read <path>: longer than 4096 bytes"). Memory stays within about maxBytes
// whatever the file claims or does: its size is never trusted for an allocation, and reading
// stops once more than maxBytes have come.
std::optional<std::string> readWholeFile(const std::filesystem::path& path, std::string& error,
                                         std::size_t maxBytes = kCharacterFileMaxBytes);

std::optional<std::string> readWholeFile(const std::filesystem::path& path,
                                         std::size_t maxBytes = kCharacterFileMaxBytes);

} // namespace storage
