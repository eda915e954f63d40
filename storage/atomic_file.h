#pragma once

// Saving a file so that a crash or a full disk never leaves half of it behind: the new bytes
// go to a temporary file beside the target, which is synced and then renamed over it.

#include <filesystem>
#include <string>
#include <string_view>

namespace storage {

struct WriteResult {
    bool ok = false;
    std::string error;   // why the write failed, with the system's reason; empty when ok
    int errorNumber = 0; // the errno of the failure; 0 when ok
    // writeFileIfChanged: the target already held the bytes, and was left as it was.
    bool unchanged = false;
};

// What a failed write means to a player, from its errno.
enum class WriteFailure { None, StorageFull, ReadOnly, NoPermission, Other };
WriteFailure classifyWriteFailure(int errorNumber);

// Writes `content` to `target` atomically. The temporary is ".<name>.tmp-<16 hex digits>" in
// the target's directory (the name part shortened when long, so the temporary's name stays
// within the file system's limit); the digits are new for every write, and the temporary is
// created exclusively, a fresh name being drawn when one is taken (a leftover of a crash).
// On any failure before the rename the temporary is removed and the old file is left whole.
//
// After the rename the directory is synced so the new name survives a power cut; if that sync
// fails the result is a failure too (the new bytes are in place but may not be durable), and
// saving again is safe. File systems that cannot sync a directory (EINVAL) count as success.
//
// New files get mode 0666 less the umask, as any ordinarily created file does; a rewrite keeps
// the permission bits of the regular file it replaces.
WriteResult writeFileAtomically(const std::filesystem::path& target, std::string_view content);

// As writeFileAtomically, making the target's folder (and the folders above it) first when it is
// missing.
WriteResult writeFileAtomicallyInFolder(const std::filesystem::path& target,
                                        std::string_view content);

// As writeFileAtomically, unless the target is a regular file that already holds exactly
// `content`: then it is left as it is, with no write and no sync. Whether the directory could
// take the file is still found out, with a temporary made, written and removed unsynced, so the
// result is a failure wherever writeFileAtomically would fail to create or write it (a read-only
// or full storage, a directory without permission).
WriteResult writeFileIfChanged(const std::filesystem::path& target, std::string_view content);

// Whether `name` is a temporary this writer makes for one of the app's files (those named
// "<something>.data", "<something>.history", "<something>.ledger" or "<something>.play", and
// "data.txt"), or made in earlier versions (".<name>.tmp-<pid>-<counter>"). Nothing else
// matches: a hidden file of the user's own is never taken for one.
bool isLeftoverTemporaryName(std::string_view name);

struct LeftoverCleanup {
    std::size_t removed = 0;
    std::string error; // the first removal that failed, if any
};

// Removes from `directory` the regular files whose names are temporaries (above): what a save
// cut short by a crash or a kill leaves. Only run while no save is in progress.
LeftoverCleanup removeLeftoverTemporaries(const std::filesystem::path& directory);

} // namespace storage
