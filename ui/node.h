#pragma once
// One node of the widget tree: a panel, a group or one widget, with the properties of its kind.
// Nodes are plain data; every change that a front end must see goes through ui::Tree so that it
// can notify the renderer.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/colour.h"

namespace ui {

struct DeferredEntries;

enum class Kind : std::uint8_t {
    Panel,
    Group,
    Label,
    Input,
    Dropdown,
    Toggle,
    Button,
    Image,
    Grid,
    Container
};

std::string_view kindName(Kind kind);
std::optional<Kind> kindFromName(std::string_view name);

// What a user's action on a widget invokes: a controller handler (with its fixed integer
// argument, when the layout gives one) or a method of the relay component that sits on the
// nearest enclosing entry.
struct Binding {
    enum class Target { None, Controller, Relay };
    Target target = Target::None;
    std::string method;
    std::optional<int> arg;

    bool empty() const { return target == Target::None; }
};

// Position and size in layout units, relative to the parent node.
struct Rect {
    double x = 0, y = 0, w = 0, h = 0;
};

// What the layout gives a node and a clone shares with its template: its place, its look and
// what it invokes. A node reads them through Node::traits(); they change through ui::Tree's
// setters, which copy them first when another node shares them, so a clone of a list entry
// allocates its nodes and their own texts and nothing more.
struct NodeTraits {
    Rect rect;
    // A free-form look hint for the renderer ("title", "card", "primary", "dim", ...).
    std::string style;
    std::string hint;                 // input: placeholder shown while empty
    bool editable = true;             // input
    bool multiline = false;           // input
    std::vector<std::string> options; // dropdown
    // Dropdown: what option i stands for, shown before its text ("Attributes · 24") where the
    // text itself is a bare amount that the controller reads; empty for none. Display only.
    std::vector<std::string> captions;
    Colour colour{1, 1, 1, 1}; // image and button
    std::string picture;       // image and button: a picture name such as d1 or an icon
    int cell = 0;              // grid: side of its square cells

    // The press of a button, the change of a toggle or dropdown, the confirm of an input.
    Binding binding;
    // A second press on the same widget (a long press), used by entries that open two ways.
    Binding longPress;
    // The relay component that sits on this node, if any ("character", "skillScript", ...).
    std::string relay;
};

// A node's own data is what differs between the clones of one template at run time: its name,
// tag, text and font, its shown flag, toggle and dropdown state, a container's height and a clone's
// scale, and its place in the tree.
struct Node {
    Node() = default;

    std::string name;
    std::string tag;
    // Label, input and button caption.
    std::string text;
    // Label: fuente1, fuente2 or fuente3; empty = the layout's default. A node's own: a font
    // change refits every entry already made, and would otherwise copy each one's traits.
    std::string font;
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    double scale = 1;
    double height = 0; // container: its height in layout units
    // A list container whose later entries are made only when needed (ui::Tree::deferEntries);
    // owned by the tree, never copied with a clone.
    DeferredEntries* deferred = nullptr;
    int value = 0; // dropdown
    Kind kind = Kind::Group;
    bool shown = true;
    bool on = false; // toggle

    const NodeTraits& traits() const { return traits_->traits; }
    // Writable traits, for the layout loader and for nodes built by hand before they join a
    // tree; everything else changes them through ui::Tree's setters. Copies them first when
    // another node shares them.
    NodeTraits& ownTraits();

  private:
    // Traits and the number of references that read them. A node shares its traits only with
    // the nodes cloned from it or from the same template, which one thread uses (there is one);
    // the default traits, which nodes of every tree start with, are never counted.
    struct Shared {
        NodeTraits traits;
        std::size_t readers = 0;
    };
    // A counted reference to traits, never null: a copy adds a reader, the last one gone frees
    // them. Made without any, it reads the default traits.
    class TraitsRef {
      public:
        TraitsRef();
        explicit TraitsRef(Shared* shared);
        TraitsRef(const TraitsRef& other) : TraitsRef(other.shared_) {}
        TraitsRef& operator=(const TraitsRef& other);
        ~TraitsRef();
        Shared* operator->() const { return shared_; }
        // Whether another reference, or the default, reads these traits too.
        bool shared() const;

      private:
        static Shared& defaults();
        Shared* shared_;
    };
    friend std::unique_ptr<Node> cloneSubtree(const Node& node);
    explicit Node(const TraitsRef& traits) : traits_(traits) {}
    // Shared with the template a node was cloned from, or with every node that has the default
    // traits, until one of them changes.
    TraitsRef traits_;
};

// Deep copy of a subtree that shares each node's traits with the original; the copy has no
// parent.
std::unique_ptr<Node> cloneSubtree(const Node& node);

} // namespace ui
