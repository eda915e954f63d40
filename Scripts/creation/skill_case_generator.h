#pragma once
// The skill-case generator: a small component of its own, apart from the controller, that
// writes "data.txt" in the data directory once when the app starts (a file that holds the text
// already is left as it is). The file holds 88 numbered
// five-line blocks, one per skill counter, each raising the counter, charging five times its new
// value in karma and showing it on the label at the block's case number. Nothing reads it.

#include <filesystem>
#include <string>
#include <vector>

#include "ui/debug_log.h"

class generadorCodigo {
  public:
    static constexpr int kCounters = 88;
    static constexpr int kLinesPerBlock = 5;

    generadorCodigo(std::filesystem::path dataDirectory, ui::DebugLog& log)
        : dataDirectory_(std::move(dataDirectory)), log_(log) {}

    // Writes the file whole and atomically, replacing any earlier one. A failed write is logged
    // and leaves the directory as it was. Returns whether the file was written.
    bool start() const;

    // The file's lines, block after block.
    static std::vector<std::string> lines();

  private:
    std::filesystem::path dataDirectory_;
    ui::DebugLog& log_;
};
