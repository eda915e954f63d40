#pragma once

// Saving a file so that a crash or a full disk never leaves half of it behind: the new bytes
// go to a temporary file beside the target, which is synced and then renamed over it.

#include <filesystem>
#include <string>
#include <string_view>

namespace storage {

struct WriteResult {
    bool ok = false;
    std::string error; // why the write failed, with the system's reason; empty when ok
};

// Writes `content` to `target` atomically. The temporary is ".<name>.tmp-<pid>-<counter>" in
// the target's directory (the name part shortened when long, so the temporary's name stays
// within the file system's limit). On any failure before the rename the temporary is removed
// and the old file is left whole.
//
// After the rename the directory is synced so the new name survives a power cut; if that sync
// fails the result is a failure too (the new bytes are in place but may not be durable), and
// saving again is safe. File systems that cannot sync a directory (EINVAL) count as success.
//
// New files get mode 0666 less the umask, as any ordinarily created file does.
WriteResult writeFileAtomically(const std::filesystem::path& target, std::string_view content);

} // namespace storage
