#pragma once

// The settings file ("info.data"): three lines, a reserved one, the background choice and
// the font choice.

#include "storage/atomic_file.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace storage {

struct Settings {
    // 0 white, 1 black; any other value is kept and written back as it is, so a choice
    // added by a newer version survives a round trip through this one.
    std::int32_t background = 0;
    std::int32_t font = 1;

    friend bool operator==(const Settings&, const Settings&) = default;
};

// The reserved first line as written. Readers ignore it.
inline constexpr const char* kSettingsFirstLine = "pocketsheet settings";

// nullopt when the text has no first line (empty): the caller then writes the defaults.
// Otherwise, with line 1 ignored:
//   - line 2 present but empty: {0, 1}, nothing more is read;
//   - background = line 2; missing → 0, not a whole number → 0;
//   - font = line 3; missing → 0, not a whole number → 1.
// The asymmetry (a missing font reads 0, a garbled one 1) is the app's established reading of
// this file; existing files must keep showing as they do.
std::optional<Settings> parseSettings(std::string_view text);

// The three lines: kSettingsFirstLine, the background, the font.
std::string formatSettings(Settings settings);

// What a read of the settings file found.
struct SettingsRead {
    std::optional<Settings> settings; // set when the file read as settings
    // Why the file could not be read: missing, or refused (see readWholeFile: not a regular
    // file, a link out of its directory, longer than kSettingsFileMaxBytes). Empty when the
    // file was read, including an empty file, which parses as no settings.
    std::string error;
};
SettingsRead readSettingsFile(const std::filesystem::path& path);

// The settings of the file, or nullopt when it is missing, refused or empty.
std::optional<Settings> readSettings(const std::filesystem::path& path);

// Writes the settings atomically; a file that holds them already is left as it is (see
// writeFileIfChanged), since every start applies both settings and so writes them twice.
WriteResult writeSettings(const std::filesystem::path& path, Settings settings);

} // namespace storage
