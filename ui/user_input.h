#pragma once
// A user's actions on widgets, shared by the Qt renderer and scripted runs: each changes the
// tree as the action would, then fires the widget's binding. The controller setting a value
// never comes through here, so its own changes fire nothing.

#include <string>

#include "ui/dispatcher.h"
#include "ui/tree.h"

namespace ui::input {

// The handler the Back key delivers (a phone's Back, Escape on a desktop, `key back` in a
// scripted run): the controller decides what Back closes or leaves.
inline constexpr const char* kBackHandler = "pulsarAtras";
void back(Dispatcher& dispatcher);

void press(Dispatcher& dispatcher, Node& button);
void longPress(Dispatcher& dispatcher, Node& button);
// Replaces the text of an editable input; fires nothing. False for a read-only field.
bool type(Tree& tree, Node& input, std::string text);
void submit(Dispatcher& dispatcher, Node& input);
// Picks option n (it must exist); fires the change binding when the value changes.
bool choose(Tree& tree, Dispatcher& dispatcher, Node& dropdown, int n);
void switchToggle(Tree& tree, Dispatcher& dispatcher, Node& toggle, bool on);

} // namespace ui::input
