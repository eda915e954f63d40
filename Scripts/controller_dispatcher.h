#pragma once
// Connects user actions to the controller: bindings naming a handler go to GameManager's
// table, bindings naming a relay method go to the relay component on the pressed entry.

#include "Scripts/GameManager.h"
#include "ui/dispatcher.h"

class ControllerDispatcher : public ui::Dispatcher {
  public:
    explicit ControllerDispatcher(GameManager& controller) : controller_(controller) {}
    ui::DeliverResult call(std::string_view method, const ui::Argument& arg) override;
    bool relay(ui::Node& entry, std::string_view method) override;

  private:
    GameManager& controller_;
};
