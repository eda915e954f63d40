#pragma once
// The layout's look hints: a node's style is a list of words separated by blanks ("card",
// "primary", "title center", ...). The renderer only ever asks whether a word is present.

#include <string>
#include <string_view>

#include "ui/node.h"

namespace ui::qt {

bool hasStyleWord(std::string_view style, std::string_view word);
inline bool hasStyle(const Node& node, std::string_view word) {
    return hasStyleWord(node.traits().style, word);
}

// The text a label shows: a limit (style "limit") is kept as "- 6" and shown as the 6 under its
// "max" caption, never as a minus; the count of ones of a roll (style "ones") is kept as
// "Glitch: 2" and shown as "Ones: 2", a count rather than a verdict on the roll.
inline std::string shownText(const Node& node) {
    const std::string_view text = node.text;
    if (node.kind != Kind::Label) return std::string(text);
    if (hasStyle(node, "limit") && text.starts_with("- ")) return std::string(text.substr(2));
    if (constexpr std::string_view glitch = "Glitch: ";
        hasStyle(node, "ones") && text.starts_with(glitch))
        return "Ones: " + std::string(text.substr(glitch.size()));
    return std::string(text);
}

// A panel that dims the whole canvas under its own card (editors, messages, the dice).
inline bool isOverlay(const Node& node) {
    return node.kind == Kind::Panel && hasStyle(node, "overlay");
}

} // namespace ui::qt
