#pragma once
// The plainest program that reads a file and splits it into its lines: one read of the whole
// file into one buffer, then each line as a view into it. The floor of opening a character,
// which must at least read its file and find its lines.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

struct PlainLines {
    std::string bytes;
    std::vector<std::string_view> lines;
};

// nullopt when the file cannot be opened or read.
std::optional<PlainLines> readAndSplit(const std::filesystem::path& path);

} // namespace bench
