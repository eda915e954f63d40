#pragma once

// Line splitting and joining shared by every file the app keeps.
// A line ends at "\n", "\r\n" or a lone "\r", as a text reader on any platform would see it;
// the bytes of a line are kept as they are, so names in any encoding (or none) survive.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plaintext {

// Walks the lines of a text without copying them. The views point into the text, which must
// outlive the scanner. A last line without a terminator counts; an empty text has no lines.
//
// The line breaks are found a block of 64 bytes at a time, as one bit a byte, so that a line
// costs a few instructions and no call, however short it is.
class LineScanner {
  public:
    explicit LineScanner(std::string_view text) : text_(text) {}

    // The next line, or nullopt once the text has ended.
    std::optional<std::string_view> next() {
        if (at_ == text_.size()) return std::nullopt;
        for (;;) {
            while (breaks_ != 0) {
                const std::size_t brk =
                    block_ + static_cast<std::size_t>(std::countr_zero(breaks_));
                breaks_ &= breaks_ - 1;
                // The line feed of a "\r\n" whose carriage return ended the last line.
                if (brk < at_) continue;
                return endLineAt(brk);
            }
            if (!scanNextBlock()) return endLineAt(text_.size());
        }
    }

    bool atEnd() const { return at_ == text_.size(); }

    // How many lines next() has handed out so far; 1-based line numbers for messages.
    std::size_t linesTaken() const { return taken_; }

    // The text after the lines handed out.
    std::string_view rest() const { return text_.substr(at_); }

  private:
    // The line from at_ to the break at `brk` (the end of the text for a last line without a
    // terminator), and at_ moved past its terminator.
    std::string_view endLineAt(std::size_t brk) {
        const std::string_view line(text_.data() + at_, brk - at_);
        at_ = brk == text_.size() ? brk : brk + 1;
        if (brk < text_.size() && text_[brk] == '\r' && at_ < text_.size() && text_[at_] == '\n')
            ++at_;
        ++taken_;
        return line;
    }
    // Finds the breaks of the blocks after those scanned, up to the first block that has one.
    // False once the text has no block left.
    bool scanNextBlock();

    std::string_view text_;
    std::size_t at_ = 0;      // where the next line starts
    std::size_t block_ = 0;   // where the block of breaks_ starts
    std::size_t scanned_ = 0; // where the blocks not yet scanned start
    // Bit i: byte block_ + i is a "\n" or a "\r" not yet handed out as a line's end.
    std::uint64_t breaks_ = 0;
    std::size_t taken_ = 0;
};

std::vector<std::string> splitLines(std::string_view text);

// How many lines LineScanner would hand out, without making any.
std::size_t countLines(std::string_view text);

// Each line followed by "\n"; the lines are not checked for line breaks of their own.
std::string joinLines(const std::vector<std::string>& lines);

// The text with every "\r" and every "\n" turned into one blank, so that it stays one line.
std::string asSingleLine(std::string_view text);

} // namespace plaintext
