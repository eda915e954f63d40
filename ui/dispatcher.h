#pragma once
// Where a user's action goes: a binding names either a controller handler or a method of the
// relay component on the nearest enclosing entry. The controller side implements call() and
// relay(); fire() routes a binding to one of them.

#include <string_view>

#include "ui/messages.h"
#include "ui/node.h"

namespace ui {

class Dispatcher {
  public:
    virtual ~Dispatcher() = default;
    virtual DeliverResult call(std::string_view method, const Argument& arg) = 0;
    // Runs relay method `method` of the relay component sitting on `entry`; false when entry
    // carries no relay component or that component has no such method.
    virtual bool relay(Node& entry, std::string_view method) = 0;

    // Fires a binding of `source`. Returns false when nothing could take it.
    bool fire(const Binding& binding, Node& source);
};

// The nearest node, source itself first, that carries a relay component.
Node* relayCarrier(Node& source);

} // namespace ui
