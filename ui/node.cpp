#include "ui/node.h"

#include <array>
#include <utility>

namespace ui {

namespace {
constexpr std::array<std::pair<Kind, std::string_view>, 10> kKindNames{{
    {Kind::Panel, "panel"},
    {Kind::Group, "group"},
    {Kind::Label, "label"},
    {Kind::Input, "input"},
    {Kind::Dropdown, "dropdown"},
    {Kind::Toggle, "toggle"},
    {Kind::Button, "button"},
    {Kind::Image, "image"},
    {Kind::Grid, "grid"},
    {Kind::Container, "container"},
}};
} // namespace

std::string_view kindName(Kind kind) {
    for (const auto& [k, name] : kKindNames)
        if (k == kind) return name;
    return "group";
}

std::optional<Kind> kindFromName(std::string_view name) {
    for (const auto& [k, n] : kKindNames)
        if (n == name) return k;
    return std::nullopt;
}

Node::Shared& Node::TraitsRef::defaults() {
    // The traits of a node that the layout gives nothing, shared by every such node; never
    // destroyed, so that a node outliving the others at exit still reads them.
    static Shared* const traits = new Shared;
    return *traits;
}

Node::TraitsRef::TraitsRef() : shared_(&defaults()) {}

Node::TraitsRef::TraitsRef(Shared* shared) : shared_(shared) {
    if (shared_ != &defaults()) ++shared_->readers;
}

Node::TraitsRef& Node::TraitsRef::operator=(const TraitsRef& other) {
    TraitsRef kept(other); // the new reader is added before the old one goes: safe on itself
    std::swap(shared_, kept.shared_);
    return *this;
}

Node::TraitsRef::~TraitsRef() {
    if (shared_ != &defaults() && --shared_->readers == 0) delete shared_;
}

bool Node::TraitsRef::shared() const {
    return shared_ == &defaults() || shared_->readers > 1;
}

NodeTraits& Node::ownTraits() {
    // Shared with the default, a template or its other clones: this node takes a copy of its own.
    if (traits_.shared()) traits_ = TraitsRef(new Shared{traits_->traits});
    return traits_->traits;
}

std::unique_ptr<Node> cloneSubtree(const Node& node) {
    std::unique_ptr<Node> copy(new Node(node.traits_));
    // Copy the node's own data and share its traits, then rebuild the children so that parent
    // links point into the copy.
    Node& c = *copy;
    c.kind = node.kind;
    c.name = node.name;
    c.tag = node.tag;
    c.shown = node.shown;
    c.scale = node.scale;
    c.text = node.text;
    c.font = node.font;
    c.value = node.value;
    c.on = node.on;
    c.height = node.height;
    c.children.reserve(node.children.size());
    for (const auto& child : node.children) {
        auto childCopy = cloneSubtree(*child);
        childCopy->parent = &c;
        c.children.push_back(std::move(childCopy));
    }
    return copy;
}

} // namespace ui
