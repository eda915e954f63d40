/*
 * Compares whole blank-separated words, so "card" is not found in "cards"; an empty word is
 * refused first, because trailing blanks would otherwise yield an empty piece equal to it.
 */
#include "ui/qt/style_words.h"

namespace ui::qt {

bool hasStyleWord(std::string_view style, std::string_view word) {
    if (word.empty()) return false;
    std::size_t pos = 0;
    while (pos < style.size()) {
        while (pos < style.size() && (style[pos] == ' ' || style[pos] == '\t'))
            ++pos;
        std::size_t end = pos;
        while (end < style.size() && style[end] != ' ' && style[end] != '\t')
            ++end;
        if (style.substr(pos, end - pos) == word) return true;
        pos = end;
    }
    return false;
}

} // namespace ui::qt
