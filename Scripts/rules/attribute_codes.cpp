/*
 * Maps one-character attribute codes to names and rows, checking the character's range before it
 * becomes an index.
 */
#include "Scripts/rules/attribute_codes.h"

namespace attributes {

std::optional<std::string_view> nameOfCode(std::string_view code) {
    static constexpr std::string_view names[] = {"",         "Body",      "Agility",
                                                 "Reaction", "Strength",  "Willpower",
                                                 "Logic",    "Intuition", "Charisma"};
    // The size is tested first, so an empty code never reaches code[0].
    if (code.size() != 1 || code[0] < '0' || code[0] > '8') return std::nullopt;
    return names[code[0] - '0'];
}

std::optional<std::size_t> rowOfCode(std::string_view code) {
    if (code.size() != 1 || code[0] < '1' || code[0] > '8') return std::nullopt;
    // Rows start one below the codes: "3", Reaction, is row 2.
    return static_cast<std::size_t>(code[0] - '1');
}

} // namespace attributes
