/*
 * Both paths read the controller's handler table afresh on each call, so no handler is copied or
 * cached here.
 */
#include "Scripts/controller_dispatcher.h"

#include "Scripts/lists/relays.h"

ui::DeliverResult ControllerDispatcher::call(std::string_view method, const ui::Argument& arg) {
    return controller_.handlers().deliver(method, arg);
}

bool ControllerDispatcher::relay(ui::Node& entry, std::string_view method) {
    return relays::run(controller_.tree(), entry, method, controller_.handlers());
}
