#pragma once
// What one of the open character's own files holds as far as this run knows: the bytes it last
// wrote there, or read from there. Its play state and roll history go with every save of the
// character, and most saves find them as they were: each is written, and synced, only when its
// bytes differ from those.

#include <filesystem>
#include <string>
#include <string_view>

#include "storage/atomic_file.h"

class KnownFileBytes {
  public:
    // Whether `file` is known to hold exactly `bytes`.
    bool holds(const std::filesystem::path& file, std::string_view bytes) const {
        return known_ && file_ == file && bytes_ == bytes;
    }
    void remember(const std::filesystem::path& file, std::string bytes) {
        file_ = file;
        bytes_ = std::move(bytes);
        known_ = true;
    }
    // Another character, or none, is on the sheet; or the file is no longer what was known.
    void forget() {
        known_ = false;
        file_.clear();
        bytes_.clear();
    }

    // Writes `bytes` to `file` atomically, its folder made when missing, unless the file is
    // known to hold them already (that counts as written). A write that fails leaves nothing
    // known, so the next one is tried whatever it holds.
    storage::WriteResult write(const std::filesystem::path& file, std::string bytes) {
        if (holds(file, bytes)) return {true, {}, 0};
        forget();
        storage::WriteResult written = storage::writeFileAtomicallyInFolder(file, bytes);
        if (written.ok) remember(file, std::move(bytes));
        return written;
    }

  private:
    bool known_ = false;
    std::filesystem::path file_;
    std::string bytes_;
};
