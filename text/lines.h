#pragma once

// Line splitting and joining shared by every file the app keeps.
// A line ends at "\n", "\r\n" or a lone "\r", as a text reader on any platform would see it;
// the bytes of a line are kept as they are, so names in any encoding (or none) survive.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plaintext {

// Walks the lines of a text without copying them. The views point into the text, which must
// outlive the scanner. A last line without a terminator counts; an empty text has no lines.
class LineScanner {
  public:
    explicit LineScanner(std::string_view text);

    // The next line, or nullopt once the text has ended.
    std::optional<std::string_view> next();

    bool atEnd() const { return rest_.empty(); }

    // How many lines next() has handed out so far; 1-based line numbers for messages.
    std::size_t linesTaken() const { return taken_; }

  private:
    std::string_view rest_;
    std::size_t taken_ = 0;
    // A text without "\r" (most are) finds its line ends with memchr alone.
    bool lineFeedsOnly_;
};

std::vector<std::string> splitLines(std::string_view text);

// How many lines LineScanner would hand out, without making any.
std::size_t countLines(std::string_view text);

// Each line followed by "\n"; the lines are not checked for line breaks of their own.
std::string joinLines(const std::vector<std::string>& lines);

// The text with every "\r" and every "\n" turned into one blank, so that it stays one line.
std::string asSingleLine(std::string_view text);

} // namespace plaintext
