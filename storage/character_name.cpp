#include "storage/character_name.h"

#include <array>

namespace storage {

namespace {

// Letter case is folded for ASCII only: on a file system that ignores case, "Info.data" is the
// settings file too; bytes beyond ASCII are compared as they are.
bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto fold = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
        if (fold(a[i]) != fold(b[i])) return false;
    }
    return true;
}

} // namespace

bool isCharacterFileStem(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    if (name.find_first_of(std::string_view("/\\\n\r\0", 5)) != std::string_view::npos)
        return false;
    // The roster is "personajes.data" and the settings "info.data": a character of either name
    // would overwrite one of them.
    for (std::string_view reserved : std::array<std::string_view, 2>{"personajes", "info"})
        if (equalsIgnoringAsciiCase(name, reserved)) return false;
    return name.size() + kCharacterFileSuffix.size() <= kMaxFileNameBytes;
}

} // namespace storage
