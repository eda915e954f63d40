/*
 * Converts the two settings to and from their three-line text, and reads and writes the file
 * through the shared helpers. Reading keeps a failure apart from a text without settings: only the
 * failure fills the error.
 */
#include "storage/settings_file.h"

#include "storage/whole_file.h"
#include "text/lines.h"
#include "text/numbers.h"

namespace storage {

using plaintext::LineScanner;
using plaintext::parseWholeNumber;

std::optional<Settings> parseSettings(std::string_view text) {
    LineScanner lines(text);
    if (!lines.next()) return std::nullopt;

    const std::optional<std::string_view> backgroundLine = lines.next();
    // Ends the parse early: "x", "", "5" as lines give {0, 1}, and the 5 is not looked at.
    if (backgroundLine && backgroundLine->empty()) return Settings{0, 1};
    Settings settings;
    settings.background = backgroundLine ? parseWholeNumber(*backgroundLine).value_or(0) : 0;
    const std::optional<std::string_view> fontLine = lines.next();
    // The two fallbacks differ: "x", "1" gives font 0 because the line is absent, while "x", "1",
    // "abc" gives font 1. A text of one line gives {0, 0}, not the struct's defaults.
    settings.font = fontLine ? parseWholeNumber(*fontLine).value_or(1) : 0;
    return settings;
}

std::string formatSettings(Settings settings) {
    return std::string(kSettingsFirstLine) + "\n" + std::to_string(settings.background) + "\n" +
           std::to_string(settings.font) + "\n";
}

SettingsRead readSettingsFile(const std::filesystem::path& path) {
    SettingsRead read;
    const std::optional<std::string> text = readWholeFile(path, read.error, kSettingsFileMaxBytes);
    if (text) read.settings = parseSettings(*text);
    return read;
}

std::optional<Settings> readSettings(const std::filesystem::path& path) {
    return readSettingsFile(path).settings;
}

WriteResult writeSettings(const std::filesystem::path& path, Settings settings) {
    return writeFileIfChanged(path, formatSettings(settings));
}

} // namespace storage
