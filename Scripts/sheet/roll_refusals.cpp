// A roll that throws nothing says why, in one line, instead of opening the dice panel on the
// figures of an earlier roll.
#include "Scripts/GameManager.h"

#include "Scripts/rules/dice_pool.h"
#include "Scripts/rules/roll_modes.h"
#include <string_view>

#include "text/numbers.h"
#include "ui/widgets.h"

void GameManager::refuseRoll(const std::string& why) {
    mostrarMensaje("Not rolled: " + why);
}

std::string GameManager::poolRefusal(const std::string& text) {
    // Digits alone, however many, are a count of dice too large to throw; anything else is no
    // whole number.
    const std::size_t first = text.find_first_not_of(" \t");
    const std::size_t last = text.find_last_not_of(" \t");
    if (first != std::string::npos) {
        std::string_view digits = std::string_view(text).substr(first, last - first + 1);
        if (digits.front() == '+') digits.remove_prefix(1);
        if (!digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos)
            return "more than " + std::to_string(dice::kMaxPool) + " dice";
    }
    if (text.empty()) return "the dice pool is empty";
    return "the dice pool \"" + text + "\" is not a whole number";
}

void GameManager::rollByMode(lists::ListId list, ui::Node& entry, int pools, int offset) {
    const auto mode = lists::rollMode(listLayout(list).listPanel);
    if (!mode) return;
    if (*mode < 1 || *mode > pools) return refuseRoll("choose a roll mode first");
    if (const auto pool = lists::modePool(entry, *mode, pools, offset))
        return rollEntry(list, entry, lists::kKindDropdown, *pool);
    refuseRoll(poolRefusal(ui::textOf(ui::labelOf(&entry, *mode + offset))));
}
