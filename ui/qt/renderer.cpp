#include "ui/qt/renderer.h"

#include <QMetaObject>
#include <QWidget>
#include <iterator>

#include "ui/qt/accessibility/accessible_widgets.h"
#include "ui/qt/geometry.h"
#include "ui/qt/style_sheet.h"
#include "ui/qt/style_words.h"

namespace ui::qt {

namespace {

template <typename Visit> void walk(Node& node, Visit&& visit) {
    visit(node);
    for (auto& child : node.children)
        walk(*child, visit);
}

bool within(const Node* node, const Node& ancestor) {
    for (; node; node = node->parent)
        if (node == &ancestor) return true;
    return false;
}

} // namespace

Renderer::Renderer(Tree& tree, Dispatcher& dispatcher, QWidget& canvas)
    : tree_(tree), dispatcher_(dispatcher), canvas_(canvas) {
    accessibleNodes().add(*this);
    views_.emplace(&tree_.root(), NodeView{&canvas_, &canvas_});
    tree_.addObserver(this);
    // Made at the first sync, once the owner has set the scale: not twice.
    for (auto& child : tree_.root().children)
        visit(*child);
}

Renderer::~Renderer() {
    accessibleNodes().remove(*this);
    tree_.removeObserver(this);
    // The widgets stay with the canvas; their connections to this renderer die with it.
}

QWidget* Renderer::widgetFor(const Node* node) const {
    if (!node || node == &tree_.root()) return nullptr;
    auto it = views_.find(node);
    return it == views_.end() ? nullptr : it->second.outer;
}

void Renderer::schedule() {
    if (scheduled_) return;
    scheduled_ = true;
    // Queued: it runs once the handler that changed the tree has returned.
    QMetaObject::invokeMethod(
        this, [this] { sync(); }, Qt::QueuedConnection);
}

void Renderer::visit(Node& node) {
    if (pendingVisit_.insert(&node).second) toVisit_.push_back(&node);
    schedule();
}

void Renderer::nodeChanged(Node& node) {
    if (&node == background_) {
        themeDirty_ = true;
        schedule();
    }
    if (node.kind == Kind::Label && hasStyle(node, "live")) {
        liveChanged_.insert(&node);
        schedule();
    }
    auto it = views_.find(&node);
    if (it == views_.end() || &node == &tree_.root()) return;
    ++quiet_;
    apply(it->second, node);
    --quiet_;
    if (laysOutChildren(node)) {
        toLayout_.insert(&node);
        schedule();
    }
}

void Renderer::shownChanged(Node& node) {
    visit(node);
}

void Renderer::childAdded(Node& parent, Node& child) {
    if (&parent == buildingFor_) return; // windowList, making it, gives it its widgets
    if (!background_) schedule();        // sync looks for the background again
    if (!views_.count(&parent)) return;  // made with its parent, when that comes on screen
    visit(child);
    if (laysOutChildren(parent)) toLayout_.insert(&parent);
}

void Renderer::revealRequested(Node& node) {
    // The nearest list holding the node: it scrolls to the node, at whatever depth it lies.
    for (const Node* n = &node; n->parent; n = n->parent)
        if (n->parent->kind == Kind::Container) {
            reveal_[n->parent] = &node;
            schedule();
            return;
        }
}

void Renderer::nodeRemoving(Node& node) {
    if (background_ && within(background_, node)) background_ = nullptr;
    for (auto it = reveal_.begin(); it != reveal_.end();)
        it =
            within(it->first, node) || within(it->second, node) ? reveal_.erase(it) : std::next(it);
    purgePending(node);
    if (!liveChanged_.empty()) walk(node, [this](Node& n) { liveChanged_.erase(&n); });
    if (auto it = views_.find(&node); it != views_.end()) {
        QWidget* widget = it->second.outer;
        forget(node);
        widget->hide();
        // Later, not now: the press being handled may be this very widget's.
        widget->deleteLater();
    }
    if (node.parent && views_.count(node.parent) && laysOutChildren(*node.parent)) {
        toLayout_.insert(node.parent);
        schedule();
    }
}

void Renderer::purgePending(Node& node) {
    if (pendingVisit_.empty() && toLayout_.empty()) return;
    walk(node, [this](Node& n) {
        pendingVisit_.erase(&n);
        toLayout_.erase(&n);
    });
}

void Renderer::forget(Node& node) {
    walk(node, [this](Node& n) {
        auto it = views_.find(&n);
        if (it == views_.end()) return;
        owners_.erase(it->second.outer);
        views_.erase(it);
        if (n.kind == Kind::Container) liveEntries_.erase(&n);
        if (n.parent && n.parent->kind == Kind::Container)
            if (auto live = liveEntries_.find(n.parent); live != liveEntries_.end())
                live->second.erase(&n);
    });
}

void Renderer::sync() {
    if (syncing_) return;
    syncing_ = true;
    scheduled_ = false;
    ++quiet_;

    if (!background_) followBackground();
    if (themeDirty_) applyTheme();

    std::vector<Node*> visits;
    visits.swap(toVisit_);
    std::vector<const Node*> overlaysShown;
    for (Node* node : visits) {
        // A node removed since it was queued left the pending set: skip it unread.
        if (!pendingVisit_.erase(node)) continue;
        if (node->shown && isOverlay(*node)) overlaysShown.push_back(node);
        if (auto it = views_.find(node); it != views_.end())
            it->second.outer->setVisible(node->shown);
        if (node->shown && node->parent && views_.count(node->parent) && Tree::onScreen(*node)) {
            // A list decides which of its entries get widgets; one that has them may still
            // lack some inside, shown while it was off screen.
            if (node->parent->kind == Kind::Container && !views_.count(node))
                toLayout_.insert(node->parent);
            else
                materialize(*node);
        }
        if (node->parent && node->parent->kind == Kind::Grid && views_.count(node->parent))
            toLayout_.insert(node->parent); // a grid gives cells to its shown children only
        // A list below a card shown or hidden over it makes room under its entries, or stops.
        // (Not among a list's own entries, which are many and hold no list beside them.)
        if (node->parent && node->parent->kind != Kind::Container && node->kind != Kind::Container)
            for (const auto& sibling : node->parent->children) {
                if (sibling.get() == node) break;
                if (sibling->kind == Kind::Container && views_.count(sibling.get()))
                    toLayout_.insert(sibling.get());
            }
    }

    std::unordered_set<const Node*> layouts;
    layouts.swap(toLayout_);
    for (const Node* node : layouts)
        if (views_.count(node)) layoutChildren(*node);
    revealAdded();
    announceLive();

    --quiet_;
    syncing_ = false;
    if (onOverlayShown)
        for (const Node* overlay : overlaysShown)
            if (auto it = views_.find(overlay); it != views_.end() && Tree::onScreen(*overlay))
                onOverlayShown(it->second.content);
}

void Renderer::materialize(Node& node) {
    bool created = false;
    if (!views_.count(&node)) {
        createView(node);
        created = true;
    }
    materializeChildren(node);
    if (created) views_.at(&node).outer->show(); // once its children are in: one show, not many
}

void Renderer::materializeChildren(Node& node) {
    if (node.kind == Kind::Container) {
        windowList(node); // only the entries near its view
        return;
    }
    for (auto& child : node.children)
        if (child->shown) materialize(*child);
}

void Renderer::createView(Node& node) {
    QWidget* parent = views_.at(node.parent).content;
    const NodeView view = makeView(node, parent, context_, *this, *this);
    views_.emplace(&node, view);
    owners_.emplace(view.outer, &node);
    apply(view, node);
    if (node.parent->kind == Kind::Container) {
        // windowList, which made it, puts it in its slot; entries do not overlap.
    } else if (laysOutChildren(*node.parent)) {
        toLayout_.insert(node.parent); // cells do not overlap: no stacking needed
    } else {
        place(node);
        restack(node, view.outer);
    }
}

void Renderer::restack(const Node& node, QWidget* widget) {
    // Later nodes draw on top. A widget made late (its panel shown late) is born on top of
    // everything, so put it back under the widget of the next sibling that has one.
    const auto& siblings = node.parent->children;
    bool after = false;
    for (const auto& sibling : siblings) {
        if (sibling.get() == &node) {
            after = true;
            continue;
        }
        if (!after) continue;
        if (auto it = views_.find(sibling.get()); it != views_.end()) {
            widget->stackUnder(it->second.outer);
            return;
        }
    }
}

void Renderer::followBackground() {
    Node* found = tree_.find(kBackgroundName);
    if (found && found->kind != Kind::Image) found = nullptr;
    if (found != background_) {
        background_ = found;
        themeDirty_ = true;
    }
}

void Renderer::applyTheme() {
    themeDirty_ = false;
    context_.theme = themeFor(background_ ? background_->traits().colour : kWhite);
    canvas_.setPalette(controlPalette(context_.theme));
    styleSheet_ = controlStyleSheet(context_.theme, unit_);
    canvas_.setStyleSheet(styleSheet_);
    canvas_.update();
    if (onThemeChanged) onThemeChanged();
}

void Renderer::announceLive() {
    // Once its widget shows the text: a screen reader speaks the change of a live label.
    std::unordered_set<const Node*> changed;
    changed.swap(liveChanged_);
    for (const Node* node : changed)
        if (auto it = views_.find(node); it != views_.end() && !node->text.empty())
            announceTextChange(it->second.outer);
}

void Renderer::apply(const NodeView& view, const Node& node) {
    applyProperties(view, node, unit_ * scaleFactor(node), context_.textScale);
}

const Node* Renderer::nodeForWidget(const QWidget* widget) const {
    auto it = owners_.find(widget);
    return it == owners_.end() ? nullptr : it->second;
}

void Renderer::setTextScale(double scale) {
    if (scale <= 0 || scale == context_.textScale) return;
    context_.textScale = scale;
    ++quiet_;
    relayout(tree_.root());
    --quiet_;
    canvas_.update();
}

void Renderer::setPixelsPerUnit(double unit) {
    if (unit <= 0 || unit == unit_) return;
    unit_ = unit;
    ++quiet_;
    relayout(tree_.root());
    const QString sheet = controlStyleSheet(context_.theme, unit_);
    if (sheet != styleSheet_) {
        styleSheet_ = sheet;
        canvas_.setStyleSheet(styleSheet_);
    }
    --quiet_;
}

} // namespace ui::qt
