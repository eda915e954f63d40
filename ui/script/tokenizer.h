#pragma once
// Splits one script line into words: words are separated by blanks; a text is written in double
// quotes with \", \\ and \n inside.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace script {

struct Word {
    std::string text;
    bool quoted = false;
};

struct Tokens {
    std::vector<Word> words;
    std::string error; // set when the line is malformed
};

Tokens tokenize(std::string_view line);

// Script syntax numbers: a whole number (optional sign, digits) and a decimal number.
std::optional<int> parseInt(std::string_view word);
std::optional<double> parseDecimal(std::string_view word);

// A text as `print` writes it: a line feed as \n and a backslash as \\.
std::string escapeForPrint(std::string_view text);

} // namespace script
