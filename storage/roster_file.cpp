#include "storage/roster_file.h"

#include "storage/whole_file.h"
#include "text/lines.h"

#include <cerrno>

namespace storage {

using plaintext::asSingleLine;
using plaintext::countLines;
using plaintext::splitLines;

std::vector<std::string> parseRoster(std::string_view text) {
    return splitLines(text);
}

std::string formatRoster(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        text += asSingleLine(name);
        text += '\n';
    }
    return text;
}

std::optional<std::vector<std::string>> readRoster(const std::filesystem::path& path,
                                                   std::string& error) {
    const std::optional<std::string> text = readWholeFile(path, error, kRosterFileMaxBytes);
    if (!text) return std::nullopt;
    if (countLines(*text) > kRosterMaxNames) {
        error = "cannot read " + path.string() + ": more than " + std::to_string(kRosterMaxNames) +
                " names";
        return std::nullopt;
    }
    return parseRoster(*text);
}

std::optional<std::vector<std::string>> readRoster(const std::filesystem::path& path) {
    std::string ignored;
    return readRoster(path, ignored);
}

WriteResult writeRoster(const std::filesystem::path& path, const std::vector<std::string>& names) {
    if (names.size() > kRosterMaxNames)
        return {false,
                "cannot write " + path.string() + ": more than " + std::to_string(kRosterMaxNames) +
                    " names",
                EFBIG};
    return writeFileAtomically(path, formatRoster(names));
}

} // namespace storage
