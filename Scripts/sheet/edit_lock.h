#pragma once
// The edit-lock toggle that every free-text section of the sheet shares: one button either keeps
// the section's texts and makes its fields read-only, or makes them editable again. The button
// says which it will do next.

#include <string>
#include <string_view>
#include <vector>

#include "ui/tree.h"

namespace edit_lock {

// Captions of the edit-lock button: what a press does next.
inline constexpr std::string_view kEditCaption = "Edit";
inline constexpr std::string_view kSaveCaption = "Save";

// Every input field of the panel, in child order (positions 0, 1, ...).
std::vector<ui::Node*> inputsOf(ui::Node& panel);

// A text as the section keeps it: no saved string holds a line break, so each "\n" becomes one
// blank.
std::string kept(std::string text);

// Makes every field editable or read-only, and sets the caption of the panel's button bound to
// `handler` to match (the layout gives each section one such button).
void setEditable(ui::Tree& tree, ui::Node& panel, const std::vector<ui::Node*>& fields,
                 std::string_view handler, bool editable);

} // namespace edit_lock
