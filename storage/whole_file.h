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

// What a bounded read found, and why a reader of one of the app's files refused it.
enum class ReadStatus {
    Ok,
    NotRegularFile, // a directory, a FIFO, a device, a socket
    TooLarge,       // more than the limit (checked before reading, and again while reading)
    CannotRead,     // not permitted, a dangling link, a read error
    Missing,        // no file of that name, or a link to none
    LinkOutside,    // a link leading out of its own directory (only where links must stay in it)
    // The readers' own, once the bytes are read:
    TooManyLines, // more lines (roster names, character lines) than the file may have
    Damaged,      // the bytes are not the file's layout
};

struct BoundedRead {
    ReadStatus status = ReadStatus::CannotRead;
    std::string bytes; // the whole file when status is Ok
    std::string error; // why not, with the system's reason; empty when Ok
};

// Which links a read follows: the app's own files only to a regular file inside the link's own
// directory; a file the player picked from anywhere, wherever it leads.
enum class Links { WithinTheirDirectory, Anywhere };

// The one bounded read every reader of the app goes through. Opening never blocks (a FIFO with
// no writer is refused, not waited on); the size a file claims is never trusted for an
// allocation, and reading stops once more than maxBytes have come.
BoundedRead readBounded(const std::filesystem::path& path, std::size_t maxBytes, Links links);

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
