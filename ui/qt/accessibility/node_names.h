#pragma once
// What a screen reader is told of a node of the widget tree: its role, its name and whether it
// is checked. Read from the node and those around it each time, so a name follows the texts it
// is made from. Pure rules over ui::Node, testable without widgets.
//
//   - a button by its caption; an icon button by what it does, a roll or an edit with what it
//     rolls or edits ("Roll Body"); a bare press area over an entry (a roster card) by the
//     entry's first text, the character's name;
//   - a button styled "choice" (the settings' choices) as a radio button, checked while it
//     carries the "chosen" picture; a tab as a page tab, checked while it is marked;
//   - a condition-monitor box as a check box, "Physical box 3, marked";
//   - a toggle, a field and a dropdown by their caption: their own text or the label before
//     them, else the field's hint;
//   - a label as static text with its text; a section heading by its text;
//   - an entry of a list as a group named by its first text, an overlay as a dialog named by
//     its title, a list as a list.

#include <string>

#include "ui/node.h"

namespace ui::qt::a11y {

enum class Role {
    Pane,
    Dialog,
    Group,
    List,
    Heading,
    StaticText,
    PushButton,
    RadioButton,
    CheckBox,
    PageTab,
    EditableText,
    ComboBox,
    Graphic,
};

Role roleOf(const Node& node);
std::string nameOf(const Node& node);
// Radio buttons, check boxes and page tabs.
bool isCheckable(const Node& node);
bool isChecked(const Node& node);
// Whether a person acts on it (pressed, switched, typed into, chosen from).
bool isInteractive(const Node& node);

// The first non-empty text inside node, depth first (labels, then captions of buttons).
std::string firstText(const Node& node);

} // namespace ui::qt::a11y
