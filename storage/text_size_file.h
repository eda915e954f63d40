#pragma once

// The text size the player chose, in a file of its own ("textsize.data") beside the settings
// file, whose two choices keep their three lines: a reserved first line, then the size as a
// percentage of the layout's text, one of kTextSizes.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "storage/atomic_file.h"
#include "storage/whole_file.h"

namespace storage {

inline constexpr const char* kTextSizeFile = "textsize.data";
inline constexpr const char* kTextSizeFirstLine = "pocketsheet text size";
// The sizes offered, smallest first; the first is the layout's own.
inline constexpr std::array<std::int32_t, 4> kTextSizes{100, 125, 150, 200};

// The size the text holds: its second line when that is one of kTextSizes, else 100 (a file
// that is empty, garbled or names a size not offered reads as the layout's own size).
std::int32_t parseTextSize(std::string_view text);
std::string formatTextSize(std::int32_t percent);

struct TextSizeRead {
    std::int32_t percent = kTextSizes.front();
    ReadStatus status = ReadStatus::Ok;
    std::string error; // why the file was not read; empty when it was
};
// Read with the bounded reader: a file missing, refused (not a regular file, a link out of the
// folder, over the settings' 4 KB) or unreadable reads as 100.
TextSizeRead readTextSize(const std::filesystem::path& path);
// A size that is not one of kTextSizes is written as 100.
WriteResult writeTextSize(const std::filesystem::path& path, std::int32_t percent);

} // namespace storage
