/*
 * Ties a directory's life to an object: the constructor creates it under the system's temporary
 * path and the destructor removes it, so the object must outlive every use of its paths.
 */
#pragma once

// A fresh directory per test, removed with everything in it afterwards.

#include <atomic>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace storage::test_support {

class TempDir {
  public:
    TempDir() {
        // The process id separates simultaneous runs, this counter the objects within one run.
        static std::atomic<int> serial{0};
        path_ = std::filesystem::temp_directory_path() /
                ("pocketsheet-storage-test-" + std::to_string(::getpid()) + "-" +
                 std::to_string(serial++));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        // The error_code overload keeps filesystem errors from being thrown out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy's destructor would delete the directory under the original.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

} // namespace storage::test_support
