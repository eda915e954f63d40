#pragma once
// The one line on the sheet's top bar that tells the player the open character is not saved.
// It stays until a save succeeds.

#include <string>
#include <string_view>

#include "ui/tree.h"

namespace save_notice {

// "Not saved: " and the reason a player can act on, from the errno of the failed write.
std::string text(int errorNumber);

// Shows `line` on the notice, or hides the notice when `line` is empty.
void show(ui::Tree& tree, std::string_view line);

// The line shown, or empty when the notice is hidden.
std::string shown(ui::Tree& tree);

} // namespace save_notice
