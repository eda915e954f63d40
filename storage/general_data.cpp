#include "storage/general_data.h"

#include <optional>

namespace storage {

namespace {

// The entry's index in general data of `size` entries, when they reach it: an entry from the
// start needs the entries before it, one from the end as many entries as its distance.
std::optional<std::size_t> indexOf(std::size_t size, GeneralEntry which) {
    const auto n = static_cast<std::size_t>(which);
    const auto firstFromEnd = static_cast<std::size_t>(GeneralEntry::Description0);
    if (n < firstFromEnd) return n < size ? std::optional(n) : std::nullopt;
    const std::size_t distance = kEntriesFromEnd - (n - firstFromEnd);
    return distance <= size ? std::optional(size - distance) : std::nullopt;
}

} // namespace

std::string* generalEntry(CharacterFile& character, GeneralEntry which) {
    const auto i = indexOf(character.personajeLista.size(), which);
    return i ? &character.personajeLista[*i] : nullptr;
}

const std::string* generalEntry(const CharacterFile& character, GeneralEntry which) {
    const auto i = indexOf(character.personajeLista.size(), which);
    return i ? &character.personajeLista[*i] : nullptr;
}

std::string generalText(const CharacterFile& character, GeneralEntry which) {
    const std::string* entry = generalEntry(character, which);
    return entry ? *entry : std::string();
}

} // namespace storage
