/*
 * Gathers a panel's input fields, flattens texts for storage, and switches given fields between
 * editable and read-only together with their button's caption.
 */
#include "Scripts/sheet/edit_lock.h"

#include "ui/widgets.h"
#include <algorithm>

namespace edit_lock {

namespace {

void collect(ui::Node& node, ui::Kind kind, std::vector<ui::Node*>& out) {
    ui::forEachOfKind(node, kind, [&out](ui::Node& n) { out.push_back(&n); });
}

// The panel's button bound to `handler`, nullptr when the layout has none.
ui::Node* lockButton(ui::Node& node, std::string_view handler) {
    if (node.kind == ui::Kind::Button &&
        node.traits().binding.target == ui::Binding::Target::Controller &&
        node.traits().binding.method == handler)
        return &node;
    // Depth-first in child order; the first match ends the search, so a second button with the
    // same handler would keep its caption.
    for (auto& child : node.children)
        if (ui::Node* found = lockButton(*child, handler)) return found;
    return nullptr;
}

} // namespace

std::vector<ui::Node*> inputsOf(ui::Node& panel) {
    std::vector<ui::Node*> out;
    collect(panel, ui::Kind::Input, out);
    return out;
}

std::string kept(std::string text) {
    // Replaces one for one, so the length stays: "a\n\nb" keeps two blanks, and a "\r" is left
    // alone.
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

void setEditable(ui::Tree& tree, ui::Node& panel, const std::vector<ui::Node*>& fields,
                 std::string_view handler, bool editable) {
    // Only the fields passed in change, and none may be null.
    for (ui::Node* field : fields)
        tree.setEditable(*field, editable);
    if (ui::Node* button = lockButton(panel, handler))
        tree.setText(*button, std::string(editable ? kSaveCaption : kEditCaption));
}

} // namespace edit_lock
