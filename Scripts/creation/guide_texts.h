#pragma once
// What the wizard tells a player in words: why a name is refused, a budget left over or
// overspent, what the magic choice gives, money with its thousands marked. Pure, so each rule
// is tested as a table.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace creation {

// Why a name cannot be a new character's; nothing when it can. `taken` says that a character
// of that name (listed, or with a file) is there already.
std::optional<std::string> nameRefusal(std::string_view name, bool taken);

// An amount with its thousands marked: "52,000", "-2,500", "0".
std::string moneyText(std::int64_t amount);

// A count and its noun, one or many: "1 skill point", "12 skill points".
std::string countOf(std::int64_t count, std::string_view one, std::string_view many);

// What a budget left at `left` says when its step is left: "12 skill points overspent.",
// "3 skill points unspent." or nothing at 0.
std::string budgetLeftText(std::int64_t left, std::string_view one, std::string_view many);

// What a magic or resonance option gives: "Magic 4 gives 8 spell points", "Resonance 2 gives
// 4 resonance points", "A mundane character has no spell points"; empty for "Select".
std::string magicExplained(std::string_view option, std::int32_t points);

} // namespace creation
