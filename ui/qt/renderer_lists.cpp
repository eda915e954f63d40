// The entries of list containers: which have widgets, and where those go. Only the entries
// whose slots lie near the list's view have widgets, so the cost of a list, shown or hidden,
// scrolled or laid out again, follows what is on screen rather than how long the list is.

#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <vector>

#include "ui/qt/geometry.h"
#include "ui/qt/list_view.h"
#include "ui/qt/renderer.h"

namespace ui::qt {

namespace {
// Entries within one screen of the view get widgets, so that a drag never uncovers an empty
// slot before the next sync; they keep them until they are two screens away, so that scrolling
// back and forth a little does not make and destroy the same entries over and over.
constexpr double kMakeScreens = 1;
constexpr double kKeepScreens = 2;
} // namespace

bool Renderer::buildEntriesInView(const Node& list, double end, double bottom) {
    if (!list.deferred || end >= bottom) return false;
    // Each entry takes at least a slot: this many more reach the bottom, or all there are.
    const auto more = static_cast<std::size_t>(std::ceil((bottom - end) / kListSlot));
    const std::size_t before = list.children.size();
    const Node* outer = buildingFor_;
    buildingFor_ = &list;
    Tree::buildEntries(list, before + more);
    buildingFor_ = outer;
    return list.children.size() != before;
}

void Renderer::windowList(const Node& list) {
    auto* scroll = dynamic_cast<ListView*>(views_.at(&list).outer);
    const double unit = unit_ * scaleFactor(list);
    // Pixels per layout unit down the list: a larger text size stretches every slot.
    const double down = unit * context_.textScale;
    if (scroll) scroll->setEmpty(Tree::entryCount(list) == 0);
    // The content covers every entry, made or not (in the tree or only in its records), so
    // the scroll range is the list's own.
    ListSlots placed = listSlots(list);
    if (scroll)
        scroll->setContentHeight(
            static_cast<int>(std::lround(listContentHeight(list, placed) * down)));
    // Read after the content has its height: a shorter content may have pulled the view up.
    const double offset = scroll ? scroll->verticalScrollBar()->value() / down : 0;
    const double view = std::max(list.traits().rect.h, scroll ? scroll->height() / down : 0);
    // A hidden list makes none: it gets them when it is shown, from the tree as it is then.
    const bool onScreen = Tree::onScreen(list);
    const double margin = marginsHeld_ ? 0 : kMakeScreens * view;
    if (onScreen && buildEntriesInView(list, placed.end(), offset + view + margin))
        placed = listSlots(list);
    const IndexRange keep = listWindow(placed, offset, view, kKeepScreens * view);
    const IndexRange make = listWindow(placed, offset, view, margin);

    // Entries that have gone far, or moved there because others before them went.
    auto& live = liveEntries_[&list];
    std::unordered_set<const Node*> kept;
    for (int i = keep.first; i < keep.last; ++i)
        kept.insert(list.children[static_cast<std::size_t>(i)].get());
    std::vector<Node*> far;
    for (Node* entry : live)
        if (!kept.count(entry)) far.push_back(entry);
    for (Node* entry : far)
        dropEntry(*entry);

    for (int i = keep.first; i < keep.last; ++i) {
        Node& entry = *list.children[static_cast<std::size_t>(i)];
        const QRect slot = toPixels(listSlot(entry, placed, i), unit, down);
        if (auto it = views_.find(&entry); it != views_.end()) {
            it->second.outer->setGeometry(slot);
            // It may lack widgets for what was shown inside it while it was off screen.
            if (onScreen && make.contains(i) && entry.shown) materializeChildren(entry);
        } else if (onScreen && make.contains(i) && entry.shown) {
            makeEntry(entry, slot);
        }
    }
}

void Renderer::releaseMargins() {
    if (!marginsHeld_) return;
    marginsHeld_ = false;
    // Every list with widgets makes what it held back; a hidden one still makes none.
    for (const auto& [node, view] : views_)
        if (node->kind == Kind::Container) toLayout_.insert(node);
    schedule();
}

void Renderer::makeEntry(Node& entry, const QRect& slot) {
    createView(entry);
    QWidget* widget = views_.at(&entry).outer;
    widget->setGeometry(slot); // in its slot before it shows: no flash at the top
    liveEntries_[entry.parent].insert(&entry);
    materializeChildren(entry);
    widget->show();
}

void Renderer::dropEntry(Node& entry) {
    QWidget* widget = views_.at(&entry).outer;
    forget(entry);
    widget->hide();
    // Later, not now: the entry may hold the press or the focus being handled.
    widget->deleteLater();
}

void Renderer::relayoutEntries(const Node& list) {
    // Only the entries with widgets have anything to scale; windowList then places them.
    std::vector<Node*> entries;
    if (auto live = liveEntries_.find(&list); live != liveEntries_.end())
        entries.assign(live->second.begin(), live->second.end());
    for (Node* entry : entries) {
        apply(views_.at(entry), *entry);
        relayout(*entry);
    }
    windowList(list);
}

void Renderer::revealAdded() {
    std::unordered_map<const Node*, const Node*> reveal;
    reveal.swap(reveal_);
    for (const auto& [list, node] : reveal) {
        auto it = views_.find(list);
        if (it == views_.end()) continue;
        auto* scroll = dynamic_cast<ListView*>(it->second.outer);
        if (!scroll) continue;
        // The entry holding the node, and where the node lies inside it (layout units).
        const Node* entry = node;
        double offset = 0;
        for (; entry->parent != list; entry = entry->parent)
            offset += entry->traits().rect.y * scaleFactor(*entry->parent) / scaleFactor(*list);
        const auto& children = list->children;
        int index = -1;
        for (int i = static_cast<int>(children.size()) - 1; i >= 0; --i)
            if (children[static_cast<std::size_t>(i)].get() == entry) {
                index = i;
                break;
            }
        if (index < 0) continue;
        const double unit = unit_ * scaleFactor(*list);
        const QRectF slot = listSlot(*entry, listSlots(*list), index);
        const double height = node == entry
                                  ? slot.height()
                                  : node->traits().rect.h * scaleFactor(*node) / scaleFactor(*list);
        const QRect shown = toPixels(QRectF(slot.x(), slot.top() + offset, slot.width(), height),
                                     unit, unit * context_.textScale);
        QScrollBar* bar = scroll->verticalScrollBar();
        const int view = scroll->viewport()->height();
        // Scrolled as little as shows the whole node: down to its bottom, or up to its top.
        if (shown.bottom() > bar->value() + view) bar->setValue(shown.bottom() + 1 - view);
        if (shown.top() < bar->value()) bar->setValue(shown.top());
    }
}

void Renderer::scrolled(QWidget* source) {
    // Also while quiet: a view pulled up by a shorter content must still get its entries.
    auto it = owners_.find(source);
    if (it == owners_.end()) return;
    toLayout_.insert(it->second);
    schedule();
}

} // namespace ui::qt
