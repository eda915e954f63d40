/*
 * Tests containment by climbing parent links, and visits nodes by recursing down through children.
 */
#include "ui/widgets.h"

namespace ui {

bool isInside(const Node& node, const Node& ancestor) {
    for (const Node* n = &node; n; n = n->parent)
        if (n == &ancestor) return true;
    return false;
}

void forEachOfKind(Node& within, Kind kind, const std::function<void(Node&)>& visit) {
    if (within.kind == kind) visit(within);
    // visit must not add or remove children of within: this loop holds iterators into them.
    for (auto& child : within.children)
        forEachOfKind(*child, kind, visit);
}

} // namespace ui
