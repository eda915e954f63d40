/*
 * Ties a directory's lifetime to an object, so that a benchmark's files go when it ends.
 */
#pragma once

// A scratch directory under /tmp for one benchmark, removed afterwards.

#include <filesystem>
#include <string>
#include <unistd.h>

namespace bench {

class BenchDir {
  public:
    // The process id keeps simultaneous runs apart; within one process, the purpose has to differ.
    explicit BenchDir(const std::string& purpose)
        : path_(std::filesystem::temp_directory_path() /
                ("pocketsheet-bench-" + purpose + "-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path_);
    }
    ~BenchDir() {
        // Taking the error code keeps the destructor from throwing.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    BenchDir(const BenchDir&) = delete;
    BenchDir& operator=(const BenchDir&) = delete;

    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

} // namespace bench
