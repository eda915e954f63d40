#pragma once
// Registers handlers of a subsystem by name with the kind of argument they take. Each subsystem
// file ends with a function that registers the handlers it defines, through one of these, into
// the one table every binding, relay and scripted run delivers through.

#include <string>

#include "ui/messages.h"

template <typename Owner> class HandlerRegistrar {
  public:
    HandlerRegistrar(Owner& owner, ui::HandlerTable& table) : owner_(owner), table_(table) {}

    void none(const char* name, void (Owner::*fn)()) {
        Owner* self = &owner_;
        table_.add(name, ui::ArgKind::None, [self, fn](const ui::Argument&) { (self->*fn)(); });
    }
    void whole(const char* name, void (Owner::*fn)(int)) {
        Owner* self = &owner_;
        table_.add(name, ui::ArgKind::Int,
                   [self, fn](const ui::Argument& a) { (self->*fn)(std::get<int>(a)); });
    }
    void text(const char* name, void (Owner::*fn)(const std::string&)) {
        Owner* self = &owner_;
        table_.add(name, ui::ArgKind::Text,
                   [self, fn](const ui::Argument& a) { (self->*fn)(std::get<std::string>(a)); });
    }

  private:
    Owner& owner_;
    ui::HandlerTable& table_;
};
