#pragma once
// The widget tree: every panel, widget group and widget of the layout, and the entries cloned
// into list containers at run time. All reads and writes of widgets by the controller, the
// script runner and the renderer go through this class; it keeps indices by name and by tag so
// that finding an entry stays cheap however long a list grows, and it tells observers (the Qt
// renderer) what changed.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ui/node.h"

namespace ui {

class TreeObserver {
  public:
    virtual ~TreeObserver() = default;
    // A property of the node other than its shown flag changed.
    virtual void nodeChanged(Node& node) = 0;
    virtual void shownChanged(Node& node) = 0;
    // A subtree was added as the last child of parent.
    virtual void childAdded(Node& parent, Node& child) = 0;
    // The subtree rooted at node is about to be destroyed.
    virtual void nodeRemoving(Node& node) = 0;
    // Someone wants node seen: a list holding it scrolls to it. Nothing else changes.
    virtual void revealRequested(Node& /*node*/) {}
};

// The entries of a list container that are made only when something needs them, so that a
// list of thousands costs what its shown entries cost. While a container defers, its children
// are entries 0 to n-1 of count(), entry i named prefix + i; the others are made in order, by
// build(i) adding entry i as the container's last child, when a lookup by name (find), a walk
// through the container (widget, count) or the renderer (buildEntries, for what comes into
// view) reaches them. To everything that reads the tree through these, the entries are there.
struct EntrySource {
    std::string prefix;
    std::function<std::size_t()> count;
    std::function<void(std::size_t index)> build;
};

// What the tree keeps of a deferring container.
struct DeferredEntries {
    Node* container = nullptr;
    EntrySource source;
    bool building = false; // an entry being made may look itself up: that makes no other
};

class Tree {
  public:
    Tree();
    Tree(const Tree&) = delete;
    Tree& operator=(const Tree&) = delete;

    // The root, a group named "Canvas" on which the controller sits.
    Node& root() { return *root_; }
    const Node& root() const { return *root_; }

    // Adds a subtree as the last child of parent and indexes it. Returns the added node.
    Node& addChild(Node& parent, std::unique_ptr<Node> child);
    // Deep-copies a template under parent with a new name, tag and scale; the copy shares each
    // node's traits with the template.
    Node& clone(const Node& templ, Node& parent, std::string name, std::string tag, double scale);
    // Removes every node tagged so, with its subtree.
    void removeTagged(const std::string& tag);
    // Removes one node with its subtree (not the root).
    void remove(Node& node);

    // Makes the container's entries beyond those it has as they are needed (see EntrySource),
    // replacing any source it had.
    void deferEntries(Node& container, EntrySource source);
    // The container's entries not yet made are gone with the source; those made stay.
    void stopDeferring(Node& container);
    // Makes the container's entries up to `count` of them (or as many as its source has).
    static void buildEntries(const Node& container, std::size_t count);
    // How many entries the container holds, made or not.
    static std::size_t entryCount(const Node& container);

    // The object of that name: one on screen (itself and every ancestor shown) first, then the
    // first in tree order; nullptr when there is none. A deferred entry of that name is made;
    // a deferring list found by its own name makes all of its entries.
    Node* find(std::string_view name) const;
    bool exists(std::string_view name) const;
    static bool onScreen(const Node& node);

    // The k-th node of kind K met in a pre-order walk of within's subtree (within itself first),
    // counted from 0; nullptr when there are fewer. Deferred entries the walk reaches are made.
    static Node* widget(Node& within, Kind kind, int index);
    static int count(const Node& within, Kind kind);

    // Setters that notify observers. None fires a binding. One that changes a node's traits
    // while another node shares them (a clone and its template) gives that node a copy first,
    // so the template and the other clones keep theirs.
    void setShown(Node& node, bool shown);
    void setText(Node& node, std::string text);
    void setFont(Node& node, std::string font);
    // The look hint ("big", "big warn", ...), for a look that follows a value.
    void setStyle(Node& node, std::string style);
    void setEditable(Node& node, bool editable);
    void setOptions(Node& node, std::vector<std::string> options);
    void setValue(Node& node, int value);
    void setOn(Node& node, bool on);
    void setColour(Node& node, Colour colour);
    void setPicture(Node& node, std::string picture);
    void setCell(Node& node, int cell);
    void setHeight(Node& node, double height);
    // Asks the front end to bring node into view (a list scrolls to it); changes no property.
    void reveal(Node& node);

    void addObserver(TreeObserver* observer);
    void removeObserver(TreeObserver* observer);

  private:
    void index(Node& node);
    void unindex(Node& node);
    void notifyChanged(Node& node);
    static bool precedes(const Node& a, const Node& b);

    std::unique_ptr<Node> root_;
    std::unordered_map<std::string, std::vector<Node*>> byName_;
    std::unordered_map<std::string, std::vector<Node*>> byTag_;
    std::vector<TreeObserver*> observers_;
    std::unordered_map<const Node*, std::unique_ptr<DeferredEntries>> deferrals_;
};

} // namespace ui
