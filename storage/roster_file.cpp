#include "storage/roster_file.h"

#include "storage/text_lines.h"
#include "storage/whole_file.h"

namespace storage {

std::optional<std::vector<std::string>> readRoster(const std::filesystem::path& path) {
    const std::optional<std::string> text = readWholeFile(path);
    if (!text) return std::nullopt;
    return splitLines(*text);
}

WriteResult writeRoster(const std::filesystem::path& path, const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        text += asSingleLine(name);
        text += '\n';
    }
    return writeFileAtomically(path, text);
}

} // namespace storage
