#include "storage/settings_file.h"

#include "storage/numbers.h"
#include "storage/text_lines.h"
#include "storage/whole_file.h"

#include <string>

namespace storage {

std::optional<Settings> readSettings(const std::filesystem::path& path) {
    const std::optional<std::string> text = readWholeFile(path);
    if (!text) return std::nullopt;
    LineScanner lines(*text);
    if (!lines.next()) return std::nullopt;

    const std::optional<std::string_view> backgroundLine = lines.next();
    if (backgroundLine && backgroundLine->empty()) return Settings{0, 1};
    Settings settings;
    settings.background = backgroundLine ? parseWholeNumber(*backgroundLine).value_or(0) : 0;
    const std::optional<std::string_view> fontLine = lines.next();
    settings.font = fontLine ? parseWholeNumber(*fontLine).value_or(1) : 0;
    return settings;
}

WriteResult writeSettings(const std::filesystem::path& path, Settings settings) {
    const std::string text = std::string(kSettingsFirstLine) + "\n" +
                             std::to_string(settings.background) + "\n" +
                             std::to_string(settings.font) + "\n";
    return writeFileAtomically(path, text);
}

} // namespace storage
