/*
 * Turns a widget node into what a screen reader says: its role, its name and whether it is
 * checked. The role comes from the kind and the style words, and the check functions build on it.
 * Names come from a node's own text, its picture or the labels around it; those are found through
 * the parent links, so a node must be joined to its tree before it is asked. Everything is worked
 * out at each call and nothing is stored.
 */
#include "ui/qt/accessibility/node_names.h"

#include <array>
#include <string_view>
#include <utility>

#include "ui/qt/style_words.h"

namespace ui::qt::a11y {

namespace {

constexpr const char* kChosenPicture = "chosen";

// What an icon does, and how it names what it acts on ("%" stands for it).
struct IconWords {
    std::string_view picture;
    std::string_view alone;
    // Empty where the icon is named alone; otherwise it must contain "%", as iconName() replaces
    // it without a check.
    std::string_view withSubject;
};
constexpr std::array<IconWords, 11> kIcons{{
    {"roll", "Roll", "Roll %"},
    {"edit", "Edit", "Edit %"},
    {"menu", "Menu", "Menu for %"},
    {"delete", "Delete", ""},
    {"back", "Back", ""},
    {"history", "History", ""},
    {"ledger", "Ledger", ""},
    {"print", "Print", ""},
    {"settings", "Settings", ""},
    {"add", "Add", ""},
    {"close", "Close", ""},
}};

bool isEntry(const Node& node) {
    return node.parent && node.parent->kind == Kind::Container;
}

bool isTab(const Node& node) {
    return node.kind == Kind::Button &&
           (hasStyle(node, "tab") || (node.parent && hasStyle(*node.parent, "tabbar")));
}

bool isMonitorBox(const Node& node) {
    return node.kind == Kind::Button && hasStyle(node, "monitor");
}

// A label that names what follows it (not a figure, a refusal or a spoken summary).
bool isCaptionLabel(const Node& node) {
    return node.kind == Kind::Label && !node.text.empty() && !hasStyle(node, "value") &&
           !hasStyle(node, "refusal") && !hasStyle(node, "spoken");
}

std::string firstLabelText(const Node& node) {
    // Searches depth first, in child order. Hidden children are passed over with all they hold,
    // but the starting node's own shown flag is not looked at.
    if (node.kind == Kind::Label && !node.text.empty() && !hasStyle(node, "spoken"))
        return node.text;
    for (const auto& child : node.children) {
        if (!child->shown) continue;
        std::string text = firstLabelText(*child);
        if (!text.empty()) return text;
    }
    return {};
}

// The caption label nearest before node among its siblings.
const Node* labelBefore(const Node& node) {
    if (!node.parent) return nullptr;
    const Node* found = nullptr;
    // Only siblings ahead of node count, and a later caption replaces an earlier one, so the
    // nearest wins.
    for (const auto& sibling : node.parent->children) {
        if (sibling.get() == &node) break;
        if (sibling->shown && isCaptionLabel(*sibling)) found = sibling.get();
    }
    return found;
}

// The text of the group around node that it acts on: the row or entry's first label.
std::string subjectOf(const Node& node) {
    // Climbs one level at a time, so the smallest group with a label wins, and stops at a panel or
    // container, whose first label could belong to something else.
    for (const Node* n = node.parent; n; n = n->parent) {
        if (n->kind == Kind::Panel || n->kind == Kind::Container) return {};
        std::string text = firstLabelText(*n);
        // An entry's own text, even while empty: never a text of the entries around it.
        if (!text.empty() || isEntry(*n)) return text;
    }
    return {};
}

std::string iconName(const Node& node) {
    const std::string& picture = node.traits().picture;
    for (const IconWords& icon : kIcons) {
        if (icon.picture != picture) continue;
        if (!icon.withSubject.empty()) {
            // In a row labelled Strength, the edit icon becomes "Edit Strength"; with no subject
            // it stays "Edit".
            const std::string subject = subjectOf(node);
            if (!subject.empty()) {
                std::string name(icon.withSubject);
                name.replace(name.find('%'), 1, subject);
                return name;
            }
        }
        return std::string(icon.alone);
    }
    return {};
}

enum class BoxState { Open, Marked, Unused };
// One channel must be more than twice both others: (0.8, 0.2, 0.2) is Marked, (0.2, 0.8, 0.2) is
// Open, and white or any grey is Unused.
BoxState boxState(const Node& box) {
    const Colour& c = box.traits().colour;
    if (c.r > 2 * c.g && c.r > 2 * c.b) return BoxState::Marked;
    if (c.g > 2 * c.r && c.g > 2 * c.b) return BoxState::Open;
    return BoxState::Unused;
}

// Counts boxes in tree order up to and including box, so seen ends as its place from 1. Hidden
// boxes count too, and found stops the rest of the walk.
void countBoxes(const Node& node, const Node& box, int& seen, bool& found) {
    if (found) return;
    if (isMonitorBox(node)) {
        ++seen;
        if (&node == &box) found = true;
        return;
    }
    for (const auto& child : node.children)
        countBoxes(*child, box, seen, found);
}

std::string monitorBoxName(const Node& box) {
    // The monitor: the outermost group of boxes whose caption label comes before it.
    const Node* monitor = box.parent;
    // Stops at the nearest ancestor with a caption before it, or at the root. With the caption
    // Health ahead of two rows of three boxes, the second box of the second row is "Health box 5".
    while (monitor && monitor->parent && !labelBefore(*monitor))
        monitor = monitor->parent;
    if (!monitor) return {};
    int seen = 0;
    bool found = false;
    countBoxes(*monitor, box, seen, found);
    const Node* caption = labelBefore(*monitor);
    const BoxState state = boxState(box);
    return (caption ? caption->text + " box " : std::string("Box ")) + std::to_string(seen) +
           (state == BoxState::Marked ? ", marked"
            : state == BoxState::Open ? ", open"
                                      : ", not in use");
}

// A caption for a toggle, a field or a dropdown.
std::string captionOf(const Node& node) {
    // The order is a toggle's own text, a label inside it, the caption before it, the placeholder,
    // then the row's subject. A field's text is its content, so it is not used as its name.
    if (!node.text.empty() && node.kind == Kind::Toggle) return node.text;
    if (node.kind == Kind::Toggle) {
        std::string inside = firstLabelText(node);
        if (!inside.empty()) return inside;
    }
    if (const Node* label = labelBefore(node)) return label->text;
    if (!node.traits().hint.empty()) return node.traits().hint;
    return subjectOf(node);
}

} // namespace

Role roleOf(const Node& node) {
    switch (node.kind) {
    case Kind::Panel:
        return hasStyle(node, "overlay") ? Role::Dialog : Role::Pane;
    case Kind::Group:
        if (!node.text.empty()) return Role::Heading;
        return Role::Group;
    case Kind::Grid:
        return Role::Group;
    case Kind::Container:
        return Role::List;
    case Kind::Label:
        return Role::StaticText;
    case Kind::Input:
        return Role::EditableText;
    case Kind::Dropdown:
        return Role::ComboBox;
    case Kind::Toggle:
        return Role::CheckBox;
    case Kind::Image:
        return Role::Graphic;
    case Kind::Button:
        // The order decides for a button that fits several: monitor box, then choice, then tab.
        if (isMonitorBox(node)) return Role::CheckBox;
        if (hasStyle(node, "choice")) return Role::RadioButton;
        if (isTab(node)) return Role::PageTab;
        return Role::PushButton;
    }
    return Role::Group;
}

std::string firstText(const Node& node) {
    std::string text = firstLabelText(node);
    if (!text.empty()) return text;
    // Only direct child buttons are tried, and only when no label has text.
    for (const auto& child : node.children)
        if (child->shown && child->kind == Kind::Button && !child->text.empty()) return child->text;
    return {};
}

std::string nameOf(const Node& node) {
    switch (node.kind) {
    case Kind::Label:
        return std::string(shownText(node));
    case Kind::Button:
        if (isMonitorBox(node)) return monitorBoxName(node);
        if (!node.text.empty()) return node.text;
        if (!node.traits().picture.empty()) return iconName(node);
        // A bare press area over an entry: the entry's own first text (a character's name).
        return subjectOf(node);
    case Kind::Toggle:
    case Kind::Input:
    case Kind::Dropdown:
        return captionOf(node);
    case Kind::Image: {
        const std::string& picture = node.traits().picture;
        // Exactly d1 to d6: d3 gives "Die showing 3", and any other picture has no name.
        if (picture.size() == 2 && picture[0] == 'd' && picture[1] >= '1' && picture[1] <= '6')
            return std::string("Die showing ") + picture[1];
        return {};
    }
    case Kind::Panel:
        return hasStyle(node, "overlay") ? firstText(node) : std::string();
    case Kind::Group:
    case Kind::Grid:
    case Kind::Container:
        if (!node.text.empty()) return node.text;
        return isEntry(node) ? firstText(node) : std::string();
    }
    return {};
}

bool isCheckable(const Node& node) {
    const Role role = roleOf(node);
    return role == Role::RadioButton || role == Role::CheckBox || role == Role::PageTab;
}

bool isChecked(const Node& node) {
    switch (roleOf(node)) {
    case Role::RadioButton:
        return node.traits().picture == kChosenPicture;
    case Role::CheckBox:
        // A monitor box is a button, so its colour tells its state; the on flag belongs to
        // toggles.
        return node.kind == Kind::Toggle ? node.on : boxState(node) == BoxState::Marked;
    case Role::PageTab: {
        const Colour& c = node.traits().colour;
        // A tab counts as current when its colour is anything but white.
        return !sameColour(c, kWhite);
    }
    default:
        return false;
    }
}

bool isInteractive(const Node& node) {
    switch (node.kind) {
    case Kind::Button:
    case Kind::Toggle:
    case Kind::Dropdown:
        return true;
    case Kind::Input:
        return true;
    default:
        return false;
    }
}

} // namespace ui::qt::a11y
