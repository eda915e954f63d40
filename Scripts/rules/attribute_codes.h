#pragma once
// Attribute codes: augmentations and other gear name the attribute their bonus raises by a code,
// "0" for none and "1" to "8" for Body to Charisma (attribute rows 0 to 7). A code read from a
// file is never trusted as an index: any other text names no attribute.

#include <cstddef>
#include <optional>
#include <string_view>

namespace attributes {

// The attribute name a code shows: "" for "0", "Body" to "Charisma" for "1" to "8"; nothing for
// any other text.
std::optional<std::string_view> nameOfCode(std::string_view code);

// The attribute row a code's bonus goes to: rows 0 to 7 for "1" to "8"; nothing for "0" and any
// other text.
std::optional<std::size_t> rowOfCode(std::string_view code);

} // namespace attributes
