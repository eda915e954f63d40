#include "Scripts/rules/roll_modes.h"

#include "Scripts/rules/dice_pool.h"
#include "ui/tree.h"
#include "ui/widgets.h"

namespace lists {

std::optional<int> rollMode(ui::Node* panel) {
    const ui::Node* mode = ui::dropdownOf(panel, kModeDropdown);
    if (!mode) return std::nullopt;
    return mode->value;
}

std::optional<int> modePool(ui::Node& entry, int mode, int pools, int offset) {
    // A mode past the pools would read a descriptive field as a pool.
    if (mode < 1 || mode > pools) return std::nullopt;
    const ui::Node* label = ui::Tree::widget(entry, ui::Kind::Label, mode + offset);
    return label ? dice::poolFromText(label->text) : std::nullopt;
}

} // namespace lists
