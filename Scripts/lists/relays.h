#pragma once
// Relay components: tiny stateless pieces that sit on a list entry (or a roster button) and
// forward a press to the controller by method name, with the entry's index or, for the roster
// button, the character's name.

#include <string_view>
#include <vector>

#include "ui/messages.h"
#include "ui/node.h"
#include "ui/tree.h"

namespace relays {

// Runs relay method `method` of component `entry.relay` on entry (the node that carries the
// relay: a list entry, a roster button, a monitor box). False when there is no such component
// or method. Index relays send nothing for an entry name whose rest after the prefix is not a
// whole number; an unknown controller handler runs nothing.
bool run(ui::Tree& tree, ui::Node& entry, std::string_view method,
         const ui::HandlerTable& controller);
// The same without a tree, for relays that only read their entry: a monitor box, which must
// recolour itself through the tree, then changes and sends nothing.
bool run(ui::Node& entry, std::string_view method, const ui::HandlerTable& controller);

// The methods a component offers (for the layout checks).
std::vector<std::string_view> methodsOf(std::string_view component);

} // namespace relays
