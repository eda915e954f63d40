#pragma once
// The rules of the priorities step and of the choices it prepares, free of widgets: which
// category each of the five priority rows holds, the metatypes and magic or resonance types a
// row offers, the amounts its option texts give, the attribute limits of each metatype and the
// magic or resonance points a magic option is worth.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace creation {

// A priority row's value (its dropdown's selected option) is the category it holds; 0 is none.
// The option of that same index carries the row's amount for attributes, skills and resources.
enum class Category : int {
    None = 0,
    Metatype = 1,
    Attributes = 2,
    Skills = 3,
    Magic = 4,
    Resources = 5
};

inline constexpr std::size_t kPriorityRows = 5;
inline constexpr std::size_t kAttributes = 9;

// The value of each priority row, row 0 (the richest) first.
using Ranking = std::array<int, kPriorityRows>;

// The first two rows (in the order 0-1, 0-2, ..., 3-4) that hold the same value; nothing when
// all five differ. Two rows left at 0 count as equal.
std::optional<std::pair<std::size_t, std::size_t>> repeatedRows(const Ranking& ranking);

// The row that holds `category`, if any.
std::optional<std::size_t> rowHolding(const Ranking& ranking, Category category);

// The metatypes a row offers, "Select" first; empty when no row holds the metatype.
std::vector<std::string> metatypeOptions(std::optional<std::size_t> row);

// The magic and resonance types a row offers ("Select" first, except the poorest row, which
// offers "Mundane" alone); empty when no row holds magic or resonance.
std::vector<std::string> magicOptions(std::optional<std::size_t> row);

// A money amount: the whole number left once every "¥" and every "," is taken out
// ("¥450,000" is 450000); nothing when what is left is not a whole number.
std::optional<std::int32_t> readAmount(std::string_view text);

// What leaving the priorities step sets: the attribute points, skill points and resources of
// the rows holding them, 0 for a category that no row holds.
struct Budgets {
    std::int32_t attributes = 0;
    std::int32_t skills = 0;
    std::int32_t resources = 0;
    friend bool operator==(const Budgets&, const Budgets&) = default;
};

// Reads the budgets from each row's option texts (`options[r]` are row r's): attributes and
// skills are whole numbers, resources an amount. Nothing when a ranked row's text is missing
// or does not read.
std::optional<Budgets>
readBudgets(const Ranking& ranking,
            const std::array<std::vector<std::string>, kPriorityRows>& options);

// The upper limits of the nine attributes for a metatype ("Dwarf", "Elf", "Human", "Ork",
// "Troll"); nothing for any other text.
std::optional<std::array<int, kAttributes>> metatypeLimits(std::string_view metatype);

// The magic or resonance points of the chosen magic option (`value` its index, `text` its
// text): 0 for the first option and for "Mundane", else twice the number the text names
// ("Adept: 3 Magic" is 6, "Tecnomancer: 2 Resonance" is 4). Nothing when no whole number is
// left once the type's words are taken out.
std::optional<std::int32_t> magicPoints(int value, std::string_view text);

} // namespace creation
