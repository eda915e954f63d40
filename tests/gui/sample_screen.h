#pragma once
// A small screen built by hand: the background image, a shown panel with one widget of every
// kind and a list of three entries cloned from a template, a dice grid, a hidden panel with its
// own list, a hidden overlay, and a field outside every panel.

#include <memory>
#include <string>

#include "tests/gui/recording_dispatcher.h"
#include "ui/platform.h"
#include "ui/qt/window.h"
#include "ui/tree.h"

namespace ui::qt::test {

// Adds a node of that kind under parent and returns it.
Node& addNode(Tree& tree, Node& parent, Kind kind, std::string name, Rect rect,
              std::string style = {});

struct SampleScreen {
    SampleScreen();

    Tree tree;
    RecordingDispatcher dispatcher;
    Platform platform;

    Node* background = nullptr;    // imageFondo
    Node* menu = nullptr;          // shown panel
    Node* title = nullptr;         // label
    Node* roll = nullptr;          // button: lanzar 3, long press editar
    Node* name = nullptr;          // input: confirm cambiarNombre
    Node* notes = nullptr;         // multi-line input, with a confirm binding it must never fire
    Node* kind = nullptr;          // dropdown: cambiarTipo
    Node* edge = nullptr;          // toggle: cambiarEdge
    Node* list = nullptr;          // container with entries Ent0..Ent2 tagged "Ent"
    Node* entryTemplate = nullptr; // hidden; entries relay "abrir" from their button
    Node* dice = nullptr;          // grid
    Node* hidden = nullptr;        // hidden panel
    Node* hiddenLabel = nullptr;
    Node* hiddenList = nullptr;
    Node* overlay = nullptr; // hidden overlay panel with a card rect
    Node* note = nullptr;    // input in a group of its own, outside every panel
};

} // namespace ui::qt::test
