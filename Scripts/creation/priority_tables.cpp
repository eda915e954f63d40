/*
 * Pure functions that turn a ranking of the five rows, and the texts of its options, into choices
 * and amounts; nothing is kept between calls. rowHolding links them: the row it finds selects the
 * metatype and magic lists and, inside readBudgets, the text an amount is read from. The texts
 * magicOptions builds are parsed again by magicPoints, and the names in metatypeOptions are looked
 * up by metatypeLimits, so each pair must change together. An empty optional from the reading
 * functions means the text did not read, which callers must tell apart from a real 0.
 */
#include "Scripts/creation/priority_tables.h"

#include <cstdint>

#include "text/numbers.h"

namespace creation {

namespace {

// `part` must not be empty: an empty match would be found at the same place forever.
std::string without(std::string text, std::string_view part) {
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
    return text;
}

} // namespace

std::optional<std::pair<std::size_t, std::size_t>> repeatedRows(const Ranking& ranking) {
    for (std::size_t a = 0; a < ranking.size(); ++a)
        for (std::size_t b = a + 1; b < ranking.size(); ++b)
            if (ranking[a] == ranking[b]) return std::pair{a, b};
    return std::nullopt;
}

// If a value is repeated, the lowest row index wins; the priorities step turns repeats away before
// it asks for a row.
std::optional<std::size_t> rowHolding(const Ranking& ranking, Category category) {
    for (std::size_t r = 0; r < ranking.size(); ++r)
        if (ranking[r] == static_cast<int>(category)) return r;
    return std::nullopt;
}

std::vector<std::string> metatypeOptions(std::optional<std::size_t> row) {
    if (!row) return {};
    switch (*row) {
    case 0:
        return {"Select", "Dwarf", "Ork", "Troll"};
    case 1:
        return {"Select", "Dwarf", "Elf", "Ork", "Troll"};
    default:
        // Rows 2 to 4 offer the same list.
        return {"Select", "Dwarf", "Elf", "Human", "Ork", "Troll"};
    }
}

std::vector<std::string> magicOptions(std::optional<std::size_t> row) {
    if (!row || *row >= kPriorityRows) return {};
    // "Mundane" stands alone at index 0, where the other rows have "Select", so the dropdown's
    // value 0 is already a valid choice here.
    if (*row == kPriorityRows - 1) return {"Mundane"};
    // Row 0 gives 4 Magic to the full, mystic and adept types, one more to the aspected one;
    // each poorer row one less.
    const std::string full = std::to_string(4 - static_cast<int>(*row));
    // Row 2 gives 2 to the full type and 3 to the aspected one.
    const std::string aspected = std::to_string(5 - static_cast<int>(*row));
    return {"Select",
            "Full: " + full + " Magic",
            "Aspected: " + aspected + " Magic",
            "Mystic Adept: " + full + " Magic",
            "Adept: " + full + " Magic",
            "Tecnomancer: " + full + " Resonance"};
}

std::optional<std::int32_t> readAmount(std::string_view text) {
    return plaintext::parseWholeNumber(without(without(std::string(text), "\xc2\xa5"), ","));
}

std::optional<Budgets>
readBudgets(const Ranking& ranking,
            const std::array<std::vector<std::string>, kPriorityRows>& options) {
    // The option holding a row's amount has the index of the category it gives.
    auto amount = [&](Category category, auto read) -> std::optional<std::int32_t> {
        const auto row = rowHolding(ranking, category);
        // A category that no row holds is a budget of 0, not a failure.
        if (!row) return 0;
        const auto index = static_cast<std::size_t>(category);
        // With Skills (3) held by row 1, the text read is options[1][3], the option selected in
        // that row.
        if (index >= options[*row].size()) return std::nullopt;
        return read(options[*row][index]);
    };
    const auto whole = [](const std::string& t) { return plaintext::parseWholeNumber(t); };
    const auto money = [](const std::string& t) { return readAmount(t); };
    const auto attributes = amount(Category::Attributes, whole);
    const auto skills = amount(Category::Skills, whole);
    const auto resources = amount(Category::Resources, money);
    // One unreadable amount drops all three, so a caller cannot apply half a set of budgets.
    if (!attributes || !skills || !resources) return std::nullopt;
    return Budgets{*attributes, *skills, *resources};
}

std::optional<std::array<int, kAttributes>> metatypeLimits(std::string_view metatype) {
    struct Row {
        std::string_view name;
        std::array<int, kAttributes> limits;
    };
    static constexpr Row kLimits[] = {
        {"Dwarf", {7, 6, 5, 8, 7, 6, 6, 6, 6}}, {"Elf", {6, 7, 6, 6, 6, 6, 6, 8, 6}},
        {"Human", {6, 6, 6, 6, 6, 6, 6, 6, 7}}, {"Ork", {8, 6, 6, 8, 6, 6, 6, 5, 6}},
        {"Troll", {9, 5, 6, 9, 6, 6, 6, 5, 6}},
    };
    // The match is exact, so "Select" and an empty text find no limits.
    for (const Row& row : kLimits)
        if (row.name == metatype) return row.limits;
    return std::nullopt;
}

std::optional<std::int32_t> magicPoints(int value, std::string_view text) {
    if (value == 0) return 0;
    std::string rest(text);
    if (rest.find("Tecnomancer") != std::string::npos) {
        rest = without(without(rest, "Tecnomancer:"), "Resonance");
    } else if (rest.find("Mundane") != std::string::npos) {
        return 0;
    } else {
        // "Mystic Adept:" goes before "Adept:", which it contains.
        for (std::string_view word : {"Full:", "Magic", "Aspected:", "Mystic Adept:", "Adept:"})
            rest = without(rest, word);
    }
    // "Aspected: 4 Magic" is down to "4" here, which returns 8.
    const auto n = plaintext::parseWholeNumber(without(rest, " "));
    // Twice the number, when it is one the points can hold.
    if (!n || *n > INT32_MAX / 2 || *n < INT32_MIN / 2) return std::nullopt;
    return 2 * *n;
}

} // namespace creation
