#pragma once
// Null-safe access to the widgets of a panel or an entry, for the controller and the tests: a
// missing panel or a position it lacks gives nullptr (or 0) instead of a lookup on nothing.

#include <functional>
#include <string>

#include "ui/tree.h"

namespace ui {

// Widget k of its kind inside `within` (a pre-order walk, `within` first); nullptr when `within`
// is nullptr or holds fewer.
inline Node* widgetOf(Node* within, Kind kind, int k) {
    return within ? Tree::widget(*within, kind, k) : nullptr;
}
inline Node* labelOf(Node* within, int k) {
    return widgetOf(within, Kind::Label, k);
}
inline Node* inputOf(Node* within, int k) {
    return widgetOf(within, Kind::Input, k);
}
inline Node* dropdownOf(Node* within, int k) {
    return widgetOf(within, Kind::Dropdown, k);
}
inline Node* toggleOf(Node* within, int k) {
    return widgetOf(within, Kind::Toggle, k);
}
inline Node* buttonOf(Node* within, int k) {
    return widgetOf(within, Kind::Button, k);
}
inline int countOf(const Node* within, Kind kind) {
    return within ? Tree::count(*within, kind) : 0;
}

// The text of a widget that may be missing: a missing one reads as empty.
inline std::string textOf(const Node* node) {
    return node ? node->text : std::string();
}

// Whether `node` is `ancestor` or lies in its subtree.
bool isInside(const Node& node, const Node& ancestor);

// Runs `visit` on every node of `kind` in `within`'s subtree, in pre-order (the order in which
// positions count them), `within` itself first.
void forEachOfKind(Node& within, Kind kind, const std::function<void(Node&)>& visit);

} // namespace ui
