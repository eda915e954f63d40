#pragma once
// Weapons and spells keep up to four dice pools; the list panel's roll-mode dropdown picks the
// one a roll uses (mode 0 rolls nothing, mode k pool k).

#include <optional>

#include "ui/node.h"

namespace lists {

// The list panels' dropdowns: 0 the roll mode, 1 the roll kind passed to the dice roller.
inline constexpr int kModeDropdown = 0;
inline constexpr int kKindDropdown = 1;

// The roll mode chosen on a list panel; nothing when the panel lacks its dropdown.
std::optional<int> rollMode(ui::Node* panel);

// The pool of roll mode `mode` on an entry whose pool k (k from 1) is label k + offset. Nothing
// for a mode outside 1 to `pools` or a pool label that is not a whole number the roller takes.
std::optional<int> modePool(ui::Node& entry, int mode, int pools, int offset);

} // namespace lists
