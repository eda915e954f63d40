/*
 * Builds a node tree by hand for the window tests. Each node but the list entries goes through one
 * helper, which fills it in and hands it to the tree; the tree owns it, and the screen's fields
 * are plain pointers into that tree. Child rects are relative to their parent, and siblings are
 * added back to front, so the background comes first.
 */
#include "tests/gui/sample_screen.h"

namespace ui::qt::test {

// Kind, name, rect and style are set before the node joins the tree. Ownership moves in the last
// line, so the reference handed back is the one addChild returns.
Node& addNode(Tree& tree, Node& parent, Kind kind, std::string name, Rect rect, std::string style) {
    auto node = std::make_unique<Node>();
    node->kind = kind;
    node->name = std::move(name);
    node->ownTraits().rect = rect;
    node->ownTraits().style = std::move(style);
    return tree.addChild(parent, std::move(node));
}

namespace {
// Without an argument the binding carries nullopt, not zero.
Binding call(std::string method, std::optional<int> arg = std::nullopt) {
    return Binding{Binding::Target::Controller, std::move(method), arg};
}
} // namespace

SampleScreen::SampleScreen() {
    Node& root = tree.root();
    background = &addNode(tree, root, Kind::Image, "imageFondo", {0, 0, 540, 960});

    menu = &addNode(tree, root, Kind::Panel, "menu", {0, 0, 540, 960});
    title = &addNode(tree, *menu, Kind::Label, "title", {30, 20, 480, 80}, "title");
    title->text = "Characters";
    roll = &addNode(tree, *menu, Kind::Button, "roll", {30, 110, 230, 80}, "primary");
    roll->text = "Roll";
    roll->ownTraits().picture = "roll";
    roll->ownTraits().binding = call("lanzar", 3);
    roll->ownTraits().longPress = call("editar");
    name = &addNode(tree, *menu, Kind::Input, "name", {280, 110, 230, 80});
    name->ownTraits().hint = "Name";
    name->ownTraits().binding = call("cambiarNombre");
    kind = &addNode(tree, *menu, Kind::Dropdown, "kind", {30, 210, 230, 80});
    kind->ownTraits().options = {"Plain", "Re-roll sixes", "Chain"};
    kind->ownTraits().binding = call("cambiarTipo");
    edge = &addNode(tree, *menu, Kind::Toggle, "edge", {280, 210, 230, 80});
    edge->text = "Luck";
    edge->ownTraits().binding = call("cambiarEdge");

    // The button and label must be added before the loop below clones the template, or the entries
    // would lack them.
    entryTemplate = &addNode(tree, *menu, Kind::Group, "entry", {0, 0, 480, 90}, "card");
    entryTemplate->shown = false;
    entryTemplate->ownTraits().relay = "character";
    Node& press = addNode(tree, *entryTemplate, Kind::Button, "open", {0, 0, 480, 90});
    // Targets the relay rather than the controller, so a press is delivered for the entry it
    // belongs to.
    press.ownTraits().binding = Binding{Binding::Target::Relay, "abrir", std::nullopt};
    addNode(tree, *entryTemplate, Kind::Label, "entryName", {20, 5, 440, 80}).text = "Entry";

    list = &addNode(tree, *menu, Kind::Container, "list", {30, 310, 480, 250});
    for (int i = 0; i < 3; ++i) {
        Node& entry = tree.clone(*entryTemplate, *list, "Ent" + std::to_string(i), "Ent", 1);
        // The template is hidden, so each clone is shown explicitly.
        tree.setShown(entry, true);
        // One 100-unit slot per 90-unit entry: three add 300, more than the 250-unit view, so the
        // list can scroll.
        tree.setHeight(*list, list->height + 100);
    }

    notes = &addNode(tree, *menu, Kind::Input, "notes", {30, 790, 480, 80});
    notes->ownTraits().multiline = true;
    notes->ownTraits().binding = call("guardarNotas");

    dice = &addNode(tree, *menu, Kind::Grid, "Dados", {30, 580, 480, 200});

    hidden = &addNode(tree, root, Kind::Panel, "hidden", {0, 0, 540, 960}, "card");
    hidden->shown = false;
    hiddenLabel = &addNode(tree, *hidden, Kind::Label, "hiddenLabel", {30, 30, 480, 80});
    hiddenLabel->text = "Not yet";
    // Starts empty; its 700 units give a view of seven 100-unit slots.
    hiddenList = &addNode(tree, *hidden, Kind::Container, "hiddenList", {30, 120, 480, 700});

    overlay = &addNode(tree, root, Kind::Panel, "overlay", {40, 300, 460, 360}, "overlay");
    overlay->shown = false;
    Node& ok = addNode(tree, *overlay, Kind::Button, "ok", {20, 260, 420, 80}, "primary");
    ok.text = "OK";
    ok.ownTraits().binding = call("cerrar");

    // Hangs from the root, so hiding the menu leaves it alone.
    Node& footer = addNode(tree, root, Kind::Group, "footer", {0, 880, 540, 80});
    note = &addNode(tree, footer, Kind::Input, "note", {30, 0, 480, 72});
    note->ownTraits().binding = call("guardarNota");
}

} // namespace ui::qt::test
