/*
 * Cuts a script line into words and converts words to numbers. tokenize scans once from left to
 * right and gives up at the first malformed text, leaving the reason in Tokens::error. The quotes
 * are dropped from the text, so the quoted flag is all that later tells "5" from 5.
 */
#include "ui/script/tokenizer.h"

#include <charconv>
#include <cmath>

namespace script {

Tokens tokenize(std::string_view line) {
    Tokens out;
    std::size_t i = 0;
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (i < line.size()) {
        if (blank(line[i])) {
            ++i;
            continue;
        }
        Word word;
        if (line[i] == '"') {
            word.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c != '\\') {
                    word.text += c;
                    continue;
                }
                // A backslash at the very end has nothing to escape; the text then counts as not
                // closed.
                if (i >= line.size()) break;
                const char e = line[i++];
                if (e == 'n')
                    word.text += '\n';
                else if (e == '"' || e == '\\')
                    word.text += e;
                else {
                    out.error = std::string("unknown escape \\") + e + " in a text";
                    return out;
                }
            }
            if (!closed) {
                out.error = "a text is not closed by \"";
                return out;
            }
            // Refuses "a"b instead of reading it as two words.
            if (i < line.size() && !blank(line[i])) {
                out.error = "a text must be followed by a blank";
                return out;
            }
        } else {
            // Inside a bare word, quotes and backslashes are ordinary characters.
            while (i < line.size() && !blank(line[i]))
                word.text += line[i++];
        }
        out.words.push_back(std::move(word));
    }
    return out;
}

std::optional<int> parseInt(std::string_view word) {
    // from_chars accepts a minus sign but no plus.
    if (!word.empty() && word.front() == '+') word.remove_prefix(1);
    int value = 0;
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    // Requires the whole word to be read, so 12x fails, as does a number too large for int.
    if (word.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::optional<double> parseDecimal(std::string_view word) {
    double value = 0;
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    // from_chars reads inf and nan as numbers; isfinite turns them away.
    if (word.empty() || ec != std::errc() || ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string escapeForPrint(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Escaping the backslash too keeps a real line feed distinct from a backslash followed by
        // n.
        if (c == '\n')
            out += "\\n";
        else if (c == '\\')
            out += "\\\\";
        else
            out += c;
    }
    return out;
}

} // namespace script
