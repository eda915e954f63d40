#pragma once
// The layout's look hints: a node's style is a list of words separated by blanks ("card",
// "primary", "title center", ...). The renderer only ever asks whether a word is present.

#include <string_view>

#include "ui/node.h"

namespace ui::qt {

bool hasStyleWord(std::string_view style, std::string_view word);
inline bool hasStyle(const Node& node, std::string_view word) {
    return hasStyleWord(node.traits().style, word);
}

// The text a label shows: a limit (style "limit") is kept as "- 6" and shown as the 6 under its
// "max" caption, never as a minus.
inline std::string_view shownText(const Node& node) {
    const std::string_view text = node.text;
    return node.kind == Kind::Label && hasStyle(node, "limit") && text.starts_with("- ")
               ? text.substr(2)
               : text;
}

// A panel that dims the whole canvas under its own card (editors, messages, the dice).
inline bool isOverlay(const Node& node) {
    return node.kind == Kind::Panel && hasStyle(node, "overlay");
}

} // namespace ui::qt
