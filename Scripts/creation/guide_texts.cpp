/*
 * Turns plain values into the sentences the wizard shows, keeping no state, so the functions can
 * be called in any order. A name passes through a chain of checks and the first one that fails
 * supplies the message. Budget and magic texts both get their number and noun from one counting
 * helper, and come back empty when there is nothing to say.
 */
#include "Scripts/creation/guide_texts.h"

#include <cctype>

#include "storage/character_name.h"

namespace creation {

namespace {

// True for an empty name too, so the caller tests for emptiness first.
bool onlyBlanks(std::string_view name) {
    for (const char c : name)
        if (c != ' ' && c != '\t') return false;
    return true;
}

// The first character a file name cannot hold, in words.
std::optional<std::string> forbiddenCharacter(std::string_view name) {
    for (const char c : name) {
        switch (c) {
        case '/':
            return "\"/\"";
        case '\\':
            return "\"\\\"";
        case '\n':
            return "a line break";
        case '\r':
            return "a line break";
        case '\0':
            return "an empty character";
        case '\t':
            return "a tab";
        default:
            break;
        }
    }
    return std::nullopt;
}

// Works byte by byte. The cast to unsigned char matters because tolower is undefined for negative
// values, which bytes of accented letters can be.
std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

} // namespace

std::optional<std::string> nameRefusal(std::string_view name, bool taken) {
    if (name.empty()) return "Type a name for your character";
    if (onlyBlanks(name)) return "A name needs more than blanks";
    if (const auto c = forbiddenCharacter(name)) return "A name cannot hold " + *c;
    // Compared in lower case, so "INFO" is refused as well as "info".
    if (name == "." || name == ".." || lower(name) == "personajes" || lower(name) == "info")
        return "\"" + std::string(name) + "\" is a name the app keeps for its own files";
    // The limit is in bytes and leaves room for the suffix added to the name.
    const std::size_t longest = storage::kMaxFileNameBytes - storage::kCharacterFileSuffix.size();
    if (name.size() > longest)
        return "The name is too long: at most " + std::to_string(longest) +
               " letters (an accented letter counts as two)";
    if (taken) return "A character named " + std::string(name) + " already exists";
    // Comes last so that the checks above can give a more precise reason first.
    if (!storage::isCharacterFileStem(name)) return "A name cannot be a file of its own";
    return std::nullopt;
}

std::string moneyText(std::int64_t amount) {
    const bool negative = amount < 0;
    // In unsigned arithmetic the lowest value has a magnitude too.
    std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
    std::string digits = std::to_string(magnitude);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in when the digits still to write are a multiple of three: 52000 gets it at
        // i = 2, with three left. Without i > 0, 100 would start with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

std::string countOf(std::int64_t count, std::string_view one, std::string_view many) {
    // Minus one takes the singular too.
    return std::to_string(count) + " " + std::string(count == 1 || count == -1 ? one : many);
}

std::string budgetLeftText(std::int64_t left, std::string_view one, std::string_view many) {
    if (left == 0) return {};
    // The sign is dropped because "overspent" already says it: -12 reads as 12.
    if (left < 0) return countOf(-left, one, many) + " overspent.";
    return countOf(left, one, many) + " unspent.";
}

std::string magicExplained(std::string_view option, std::int32_t points) {
    // Tested first, so points is ignored here.
    if (option.find("Mundane") != std::string_view::npos)
        return "A mundane character has no spell points";
    const bool resonance = option.find("Resonance") != std::string_view::npos;
    if (!resonance && option.find("Magic") == std::string_view::npos) return {};
    // The option's rating: its first whole number.
    const std::size_t at = option.find_first_of("0123456789");
    if (at == std::string_view::npos) return {};
    const std::size_t end = option.find_first_not_of("0123456789", at);
    // When the digits run to the end of the text, npos as the length takes all the rest.
    const std::string rating(option.substr(at, end == std::string_view::npos ? end : end - at));
    return std::string(resonance ? "Resonance " : "Magic ") + rating + " gives " +
           countOf(points, resonance ? "resonance point" : "spell point",
                   resonance ? "resonance points" : "spell points");
}

} // namespace creation
