#pragma once
// How the layout's style words choose the look of a panel, a label and a button.

#include "ui/node.h"
#include "ui/qt/label_view.h"
#include "ui/qt/panel_view.h"
#include "ui/qt/touch_button.h"

namespace ui::qt {

// "card", "tabbar", "dim", "heading" (the group's text as a section heading); anything else
// draws nothing.
PanelLook panelLook(const Node& node);
// "big", "title", "value", "refusal", "heading", "caption" (the first that is present, in that
// order), else body.
TextRole textRole(const Node& node);
// "swatch", "primary", "danger", "tab" or a parent with "tabbar", "card"; then a button with
// neither caption nor picture is a bare press area, "flat" is flat, and the rest are plain.
ButtonLook buttonLook(const Node& node);

} // namespace ui::qt
