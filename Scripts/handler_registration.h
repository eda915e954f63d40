#pragma once
// Registers handlers of GameManager by name with the kind of argument they take. Each subsystem
// file ends with a function that registers the handlers it defines, through one of these.

#include <string>

#include "Scripts/GameManager.h"

class HandlerRegistrar {
  public:
    HandlerRegistrar(GameManager& owner, ui::HandlerTable& table) : owner_(owner), table_(table) {}

    void none(const char* name, void (GameManager::*fn)()) {
        GameManager* self = &owner_;
        table_.add(name, ui::ArgKind::None, [self, fn](const ui::Argument&) { (self->*fn)(); });
    }
    void whole(const char* name, void (GameManager::*fn)(int)) {
        GameManager* self = &owner_;
        table_.add(name, ui::ArgKind::Int,
                   [self, fn](const ui::Argument& a) { (self->*fn)(std::get<int>(a)); });
    }
    void text(const char* name, void (GameManager::*fn)(const std::string&)) {
        GameManager* self = &owner_;
        table_.add(name, ui::ArgKind::Text,
                   [self, fn](const ui::Argument& a) { (self->*fn)(std::get<std::string>(a)); });
    }

  private:
    GameManager& owner_;
    ui::HandlerTable& table_;
};
