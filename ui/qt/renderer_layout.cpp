// Placing widgets: a node at its rect in its parent, a grid's children in their cells; all in
// layout units scaled to pixels. A list's entries are placed by renderer_lists.cpp.

#include <QWidget>
#include <cmath>

#include "ui/qt/geometry.h"
#include "ui/qt/renderer.h"
#include "ui/qt/style_words.h"

namespace ui::qt {

bool Renderer::laysOutChildren(const Node& node) {
    return node.kind == Kind::Grid || node.kind == Kind::Container;
}

void Renderer::place(const Node& node) {
    const NodeView& view = views_.at(&node);
    const double parentUnit = unit_ * (node.parent ? scaleFactor(*node.parent) : 1.0);
    const QRectF own(node.traits().rect.x, node.traits().rect.y, node.traits().rect.w * node.scale,
                     node.traits().rect.h * node.scale);
    const QRect r = toPixels(own, parentUnit, parentUnit * context_.textScale);
    if (!isOverlay(node)) {
        view.outer->setGeometry(r);
        return;
    }
    // An overlay: the veil covers the whole canvas, the card sits at the node's rect.
    QWidget* parent = view.outer->parentWidget();
    const QPoint origin =
        parent == &canvas_ ? QPoint(0, 0) : parent->mapFrom(&canvas_, QPoint(0, 0));
    view.outer->setGeometry(QRect(origin, canvas_.size()));
    view.content->setGeometry(r.translated(-origin));
}

void Renderer::layoutChildren(const Node& parent) {
    if (parent.kind == Kind::Container) {
        windowList(parent);
        return;
    }
    const double unit = unit_ * scaleFactor(parent);
    // A grid: only shown children take cells. They stay square at a larger text size, with the
    // grid's stretched height to fill.
    std::vector<const Node*> shown;
    for (const auto& child : parent.children)
        if (child->shown) shown.push_back(child.get());
    const auto cells =
        gridCells(static_cast<int>(shown.size()), parent.traits().cell, parent.traits().rect.w,
                  parent.traits().rect.h * context_.textScale);
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (auto it = views_.find(shown[i]); it != views_.end())
            it->second.outer->setGeometry(toPixels(cells[i], unit));
}

void Renderer::relayout(const Node& node) {
    if (node.kind == Kind::Container) {
        relayoutEntries(node);
        return;
    }
    for (const auto& child : node.children) {
        auto it = views_.find(child.get());
        if (it == views_.end()) continue;
        apply(it->second, *child);
        if (!laysOutChildren(node)) place(*child);
        relayout(*child);
    }
    if (laysOutChildren(node)) layoutChildren(node);
}

} // namespace ui::qt
