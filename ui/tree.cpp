#include "ui/tree.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <unordered_set>

namespace ui {

namespace {

template <typename Visit> void walk(Node& node, Visit&& visit) {
    visit(node);
    for (auto& child : node.children)
        walk(*child, visit);
}

void eraseOne(std::unordered_map<std::string, std::vector<Node*>>& map, const std::string& key,
              const Node* node) {
    auto it = map.find(key);
    if (it == map.end()) return;
    auto& nodes = it->second;
    auto pos = std::find(nodes.begin(), nodes.end(), node);
    if (pos != nodes.end()) nodes.erase(pos);
    if (nodes.empty()) map.erase(it);
}

constexpr std::size_t kEveryEntry = std::numeric_limits<std::size_t>::max();

// Makes a deferring container's entries, in order, up to `count` of them.
void buildDeferred(DeferredEntries& deferred, std::size_t count) {
    if (deferred.building) return;
    const std::size_t total = std::min(count, deferred.source.count());
    std::vector<std::unique_ptr<Node>>& entries = deferred.container->children;
    if (entries.size() >= total) return;
    struct Building {
        bool& flag;
        explicit Building(bool& f) : flag(f) { flag = true; }
        ~Building() { flag = false; }
    } building(deferred.building);
    while (entries.size() < total) {
        const std::size_t before = entries.size();
        deferred.source.build(before);
        if (entries.size() == before) break; // a source that made nothing is not asked forever
    }
}

void buildAllDeferred(const Node& node) {
    if (node.deferred) buildDeferred(*node.deferred, kEveryEntry);
}

// The index of the entry that `name` names under `prefix`: the prefix and the index written as
// entries are named (decimal, no sign, no leading zero); nothing for any other name.
std::optional<std::size_t> entryIndex(std::string_view name, std::string_view prefix) {
    if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) return {};
    const std::string_view digits = name.substr(prefix.size());
    if (digits.size() > 1 && digits[0] == '0') return {};
    // Digits only: from_chars takes no sign or blank for an unsigned number, and the whole rest
    // must be read.
    std::size_t index = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    if (error != std::errc() || end != digits.data() + digits.size()) return {};
    return index;
}

// Pre-order search that stops as soon as the k-th match is found.
Node* kth(Node& node, Kind kind, int& remaining) {
    buildAllDeferred(node);
    if (node.kind == kind) {
        if (remaining == 0) return &node;
        --remaining;
    }
    for (auto& child : node.children)
        if (Node* found = kth(*child, kind, remaining)) return found;
    return nullptr;
}

} // namespace

Tree::Tree() : root_(std::make_unique<Node>()) {
    root_->kind = Kind::Group;
    root_->name = "Canvas";
    index(*root_);
}

Node& Tree::addChild(Node& parent, std::unique_ptr<Node> child) {
    child->parent = &parent;
    Node& added = *child;
    parent.children.push_back(std::move(child));
    walk(added, [this](Node& n) { index(n); });
    for (auto* o : observers_)
        o->childAdded(parent, added);
    return added;
}

Node& Tree::clone(const Node& templ, Node& parent, std::string name, std::string tag,
                  double scale) {
    auto copy = cloneSubtree(templ);
    copy->name = std::move(name);
    copy->tag = std::move(tag);
    copy->scale = scale;
    return addChild(parent, std::move(copy));
}

void Tree::removeTagged(const std::string& tag) {
    auto it = byTag_.find(tag);
    if (it == byTag_.end()) return;
    std::vector<Node*> tagged = std::move(it->second);
    byTag_.erase(it); // every node under this tag goes; skip erasing them one by one
    std::unordered_set<const Node*> doomed(tagged.begin(), tagged.end());
    // A tagged node inside another tagged node goes with its ancestor's subtree.
    std::vector<Node*> tops;
    for (Node* n : tagged) {
        bool nested = false;
        for (const Node* p = n->parent; p && !nested; p = p->parent)
            nested = doomed.count(p) > 0;
        if (!nested && n != root_.get()) tops.push_back(n);
    }
    std::unordered_map<Node*, std::unordered_set<const Node*>> byParent;
    for (Node* n : tops) {
        for (auto* o : observers_)
            o->nodeRemoving(*n);
        walk(*n, [this](Node& d) { unindex(d); });
        byParent[n->parent].insert(n);
    }
    // One pass per parent keeps removing a thousand entries linear in the container's size.
    for (auto& [parent, gone] : byParent) {
        auto& kids = parent->children;
        kids.erase(std::remove_if(
                       kids.begin(), kids.end(),
                       [&gone](const std::unique_ptr<Node>& c) { return gone.count(c.get()) > 0; }),
                   kids.end());
    }
}

void Tree::remove(Node& node) {
    if (&node == root_.get() || !node.parent) return;
    for (auto* o : observers_)
        o->nodeRemoving(node);
    walk(node, [this](Node& d) { unindex(d); });
    auto& kids = node.parent->children;
    kids.erase(std::remove_if(kids.begin(), kids.end(),
                              [&node](const std::unique_ptr<Node>& c) { return c.get() == &node; }),
               kids.end());
}

bool Tree::onScreen(const Node& node) {
    for (const Node* n = &node; n; n = n->parent)
        if (!n->shown) return false;
    return true;
}

bool Tree::precedes(const Node& a, const Node& b) {
    std::vector<const Node*> pa, pb;
    for (const Node* n = &a; n; n = n->parent)
        pa.push_back(n);
    for (const Node* n = &b; n; n = n->parent)
        pb.push_back(n);
    std::reverse(pa.begin(), pa.end());
    std::reverse(pb.begin(), pb.end());
    std::size_t i = 0;
    while (i < pa.size() && i < pb.size() && pa[i] == pb[i])
        ++i;
    if (i == pa.size()) return true; // a is an ancestor of b (or b itself)
    if (i == pb.size()) return false;
    const Node* parent = pa[i - 1];
    for (const auto& child : parent->children) {
        if (child.get() == pa[i]) return true;
        if (child.get() == pb[i]) return false;
    }
    return false;
}

void Tree::deferEntries(Node& container, EntrySource source) {
    auto deferred = std::make_unique<DeferredEntries>();
    deferred->container = &container;
    deferred->source = std::move(source);
    container.deferred = deferred.get();
    deferrals_[&container] = std::move(deferred);
}

void Tree::stopDeferring(Node& container) {
    container.deferred = nullptr;
    deferrals_.erase(&container);
}

void Tree::buildEntries(const Node& container, std::size_t count) {
    if (container.deferred) buildDeferred(*container.deferred, count);
}

std::size_t Tree::entryCount(const Node& container) {
    if (!container.deferred) return container.children.size();
    return std::max(container.children.size(), container.deferred->source.count());
}

Node* Tree::find(std::string_view name) const {
    if (!deferrals_.empty()) {
        // An entry not made yet is made before the lookup, so that the lookup answers as if
        // every entry were there; a list looked up by its own name is read whole (a scripted
        // check, a test), so all of its entries are. The app's own code holds its lists
        // bound, and asks for none of that. Collected first: making entries changes no
        // deferral, but the map must not be walked while anything might.
        std::vector<std::pair<DeferredEntries*, std::size_t>> wanted;
        for (const auto& [container, deferred] : deferrals_)
            if (container->name == name)
                wanted.emplace_back(deferred.get(), kEveryEntry);
            else if (const auto index = entryIndex(name, deferred->source.prefix);
                     index && *index < deferred->source.count())
                wanted.emplace_back(deferred.get(), *index + 1);
        for (const auto& [deferred, count] : wanted)
            buildDeferred(*deferred, count);
    }
    auto it = byName_.find(std::string(name));
    if (it == byName_.end() || it->second.empty()) return nullptr;
    const auto& nodes = it->second;
    if (nodes.size() == 1) return nodes.front();
    Node* shownFirst = nullptr;
    Node* first = nullptr;
    for (Node* n : nodes) {
        if (onScreen(*n) && (!shownFirst || precedes(*n, *shownFirst))) shownFirst = n;
        if (!first || precedes(*n, *first)) first = n;
    }
    return shownFirst ? shownFirst : first;
}

bool Tree::exists(std::string_view name) const {
    return find(name) != nullptr;
}

Node* Tree::widget(Node& within, Kind kind, int index) {
    if (index < 0) return nullptr;
    int remaining = index;
    return kth(within, kind, remaining);
}

int Tree::count(const Node& within, Kind kind) {
    buildAllDeferred(within);
    int n = within.kind == kind ? 1 : 0;
    for (const auto& child : within.children)
        n += count(*child, kind);
    return n;
}

void Tree::setShown(Node& node, bool shown) {
    if (node.shown == shown) return;
    node.shown = shown;
    for (auto* o : observers_)
        o->shownChanged(node);
}

void Tree::notifyChanged(Node& node) {
    for (auto* o : observers_)
        o->nodeChanged(node);
}

void Tree::setText(Node& node, std::string text) {
    if (node.text == text) return;
    node.text = std::move(text);
    notifyChanged(node);
}

void Tree::setFont(Node& node, std::string font) {
    if (node.font == font) return;
    node.font = std::move(font);
    notifyChanged(node);
}

void Tree::setStyle(Node& node, std::string style) {
    if (node.traits().style == style) return;
    node.ownTraits().style = std::move(style);
    notifyChanged(node);
}

void Tree::setEditable(Node& node, bool editable) {
    if (node.traits().editable == editable) return;
    node.ownTraits().editable = editable;
    notifyChanged(node);
}

void Tree::setOptions(Node& node, std::vector<std::string> options) {
    // Observers hear of every call, even one that changes nothing; the traits are copied only
    // for options that differ.
    if (node.traits().options != options) node.ownTraits().options = std::move(options);
    notifyChanged(node);
}

void Tree::setValue(Node& node, int value) {
    if (node.value == value) return;
    node.value = value;
    notifyChanged(node);
}

void Tree::setOn(Node& node, bool on) {
    if (node.on == on) return;
    node.on = on;
    notifyChanged(node);
}

void Tree::setColour(Node& node, Colour colour) {
    // Observers hear of every call, even one that changes nothing; the traits are copied only
    // for a colour that differs.
    const Colour& now = node.traits().colour;
    if (now.r != colour.r || now.g != colour.g || now.b != colour.b || now.a != colour.a)
        node.ownTraits().colour = colour;
    notifyChanged(node);
}

void Tree::setPicture(Node& node, std::string picture) {
    if (node.traits().picture == picture) return;
    node.ownTraits().picture = std::move(picture);
    notifyChanged(node);
}

void Tree::setCell(Node& node, int cell) {
    if (node.traits().cell == cell) return;
    node.ownTraits().cell = cell;
    notifyChanged(node);
}

void Tree::setHeight(Node& node, double height) {
    if (node.height == height) return;
    node.height = height;
    notifyChanged(node);
}

void Tree::reveal(Node& node) {
    for (TreeObserver* o : observers_)
        o->revealRequested(node);
}

void Tree::addObserver(TreeObserver* observer) {
    observers_.push_back(observer);
}

void Tree::removeObserver(TreeObserver* observer) {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

void Tree::index(Node& node) {
    if (!node.name.empty()) byName_[node.name].push_back(&node);
    if (!node.tag.empty()) byTag_[node.tag].push_back(&node);
}

void Tree::unindex(Node& node) {
    if (node.deferred) stopDeferring(node);
    if (!node.name.empty()) eraseOne(byName_, node.name, &node);
    if (!node.tag.empty()) eraseOne(byTag_, node.tag, &node);
}

} // namespace ui
