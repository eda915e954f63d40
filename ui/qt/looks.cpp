/*
 * Translates a node's style words into the looks the views draw by. Each function takes the first
 * match, so the order of its tests decides when a node carries several words.
 */
#include "ui/qt/looks.h"

#include "ui/qt/style_words.h"

namespace ui::qt {

PanelLook panelLook(const Node& node) {
    if (hasStyle(node, "card")) return PanelLook::Card;
    if (hasStyle(node, "tabbar")) return PanelLook::TabBar;
    if (hasStyle(node, "dim")) return PanelLook::Dim;
    if (hasStyle(node, "heading")) return PanelLook::Heading;
    return PanelLook::Plain;
}

TextRole textRole(const Node& node) {
    if (hasStyle(node, "big")) return TextRole::Big;
    if (hasStyle(node, "title")) return TextRole::Title;
    if (hasStyle(node, "value")) return TextRole::Value;
    if (hasStyle(node, "refusal")) return TextRole::Refusal;
    if (hasStyle(node, "heading")) return TextRole::Heading;
    if (hasStyle(node, "caption")) return TextRole::Caption;
    return TextRole::Body;
}

ButtonLook buttonLook(const Node& node) {
    if (hasStyle(node, "swatch")) return ButtonLook::Swatch;
    if (hasStyle(node, "primary")) return ButtonLook::Primary;
    if (hasStyle(node, "danger")) return ButtonLook::Danger;
    // The parent's style outranks "card" below, so a card button in a tab bar is a tab. A node
    // without a parent is tested by its own words alone.
    if (hasStyle(node, "tab") || (node.parent && hasStyle(*node.parent, "tabbar")))
        return ButtonLook::Tab;
    if (hasStyle(node, "card")) return ButtonLook::Card;
    // Tested before "flat": a flat button with no text or picture becomes a HitArea.
    if (node.text.empty() && node.traits().picture.empty()) return ButtonLook::HitArea;
    if (hasStyle(node, "flat")) return ButtonLook::Flat;
    return ButtonLook::Plain;
}

} // namespace ui::qt
