/*
 * Turns a pressed button's label position into an attribute index and builds the texts of the
 * attributes and priorities steps. Everything here is computed from the arguments alone, so the
 * wizard must pass current budgets and show the result itself.
 */
#include "Scripts/creation/attribute_rules.h"

namespace creation {

std::optional<std::size_t> attributeOfValueLabel(int x) {
    // The range test comes first, so the cast below never sees a negative difference. Position 14
    // gives (14 - 4) / 5 = 2; 15 leaves remainder 1 and names nothing.
    if (x < valueLabel(0) || x > valueLabel(kAttributes - 1) || (x - valueLabel(0)) % 5 != 0)
        return std::nullopt;
    return static_cast<std::size_t>((x - valueLabel(0)) / 5);
}

std::string limitText(int limit) {
    return "- " + std::to_string(limit);
}

std::string attributePointsText(std::int32_t left) {
    return "Attributes: " + std::to_string(left);
}

std::string attributeHint(std::int32_t left, bool metatypeOffered, bool magicOffered) {
    if (left > 0)
        return "Spend every attribute point to continue: " + std::to_string(left) + " left";
    if (!metatypeOffered) return "No metatype to choose: go back and give Metatype a priority row";
    if (!magicOffered) return "No magic or resonance to choose: go back and give it a priority row";
    // Spending more than there is is allowed; the player should still see it.
    if (left < 0) return "Over budget by " + std::to_string(-static_cast<std::int64_t>(left));
    return "";
}

std::string repeatedRowsHint(std::size_t first, std::size_t second, int value) {
    static constexpr const char* kNames[] = {"",       "Metatype",           "Attributes",
                                             "Skills", "Magic or resonance", "Resources"};
    const std::string rows = std::string("Rows ") + static_cast<char>('A' + first) + " and " +
                             static_cast<char>('A' + second);
    // Only 1 to 5 may index the names below; 0 or anything outside gets the text without a
    // category.
    if (value <= 0 || value > 5) return rows + " have no category yet: give every row its own";
    return rows + " both give " + kNames[value] + ": give every row its own category";
}

} // namespace creation
