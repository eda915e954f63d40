#pragma once
// Registers handlers of a subsystem by name with the kind of argument they take. Each subsystem
// file ends with a function that registers the handlers it defines, through one of these, into
// the one table every binding, relay and scripted run delivers through.

#include <string>
#include <type_traits>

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

    // A handler that is a member taking one more argument, fixed here: a plus and a minus
    // button that are one function stepping by 1 and -1, the buttons of tabs that open a tab.
    template <typename Fixed>
    void none(const char* name, void (Owner::*fn)(Fixed), std::type_identity_t<Fixed> fixed) {
        Owner* self = &owner_;
        table_.add(name, ui::ArgKind::None,
                   [self, fn, fixed](const ui::Argument&) { (self->*fn)(fixed); });
    }
    template <typename Fixed>
    void whole(const char* name, void (Owner::*fn)(int, Fixed), std::type_identity_t<Fixed> fixed) {
        Owner* self = &owner_;
        table_.add(name, ui::ArgKind::Int, [self, fn, fixed](const ui::Argument& a) {
            (self->*fn)(std::get<int>(a), fixed);
        });
    }

  private:
    Owner& owner_;
    ui::HandlerTable& table_;
};

// Registers a subsystem's groups of handlers, one group a file, each by the registering function
// its file ends with, in the order given.
template <typename Owner, typename... Groups>
void registerHandlerGroups(Owner& owner, ui::HandlerTable& table, Groups... groups) {
    HandlerRegistrar<Owner> r(owner, table);
    (..., (owner.*groups)(r));
}
