/*
 * Routes a fired binding either to the controller's handler or up the parent links to the nearest
 * node with a relay.
 */
#include "ui/dispatcher.h"

namespace ui {

Node* relayCarrier(Node& source) {
    for (Node* n = &source; n; n = n->parent)
        if (!n->traits().relay.empty()) return n;
    return nullptr;
}

bool Dispatcher::fire(const Binding& binding, Node& source) {
    switch (binding.target) {
    case Binding::Target::None:
        return false;
    case Binding::Target::Controller:
        // An unknown method or a bad argument counts as not taken: false.
        return call(binding.method, binding.arg ? Argument{*binding.arg} : Argument{}) ==
               DeliverResult::Done;
    case Binding::Target::Relay:
        if (Node* carrier = relayCarrier(source)) return relay(*carrier, binding.method);
        return false;
    }
    return false;
}

} // namespace ui
