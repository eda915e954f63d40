#pragma once
// Relay components: tiny stateless pieces that sit on a list entry (or a roster button) and
// forward a press to the controller by method name, with the entry's index or, for the roster
// button, the character's name.

#include <string_view>
#include <vector>

#include "ui/messages.h"
#include "ui/node.h"

namespace relays {

// Runs relay method `method` of component `entry.relay` on entry. False when there is no such
// component or method.
bool run(ui::Node& entry, std::string_view method, const ui::HandlerTable& controller);

// The methods a component offers (for the layout checks).
std::vector<std::string_view> methodsOf(std::string_view component);

} // namespace relays
