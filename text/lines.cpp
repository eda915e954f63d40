#include "text/lines.h"

#include <algorithm>
#include <cstring>

namespace plaintext {

namespace {

// find_first_of("\r\n") in libstdc++ calls memchr on the set once per byte of the text;
// a plain loop is several times faster on long files.
std::size_t findLineBreak(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n' || text[i] == '\r') return i;
    return std::string_view::npos;
}

} // namespace

LineScanner::LineScanner(std::string_view text)
    : rest_(text), lineFeedsOnly_(!text.empty() && !std::memchr(text.data(), '\r', text.size())) {}

std::optional<std::string_view> LineScanner::next() {
    if (rest_.empty()) return std::nullopt;
    std::size_t end = std::string_view::npos;
    if (lineFeedsOnly_) {
        const void* feed = std::memchr(rest_.data(), '\n', rest_.size());
        if (feed) end = static_cast<std::size_t>(static_cast<const char*>(feed) - rest_.data());
    } else {
        end = findLineBreak(rest_);
    }
    if (end == std::string_view::npos) {
        const std::string_view line = rest_;
        rest_ = {};
        ++taken_;
        return line;
    }
    const std::string_view line = rest_.substr(0, end);
    std::size_t terminator = 1;
    if (rest_[end] == '\r' && end + 1 < rest_.size() && rest_[end + 1] == '\n') terminator = 2;
    rest_.remove_prefix(end + terminator);
    ++taken_;
    return line;
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    LineScanner scanner(text);
    while (const auto line = scanner.next())
        lines.emplace_back(*line);
    return lines;
}

std::size_t countLines(std::string_view text) {
    // Line feeds tallied a block at a time: byte counters over blocks too short to wrap compile
    // to wide compares. A text with a carriage return anywhere is counted byte by byte below,
    // since "\r\n" ends one line, not two.
    constexpr std::size_t kBlock = 240;
    std::size_t feeds = 0;
    unsigned char returns = 0;
    for (std::size_t at = 0; at < text.size(); at += kBlock) {
        const std::size_t end = std::min(text.size(), at + kBlock);
        unsigned char blockFeeds = 0;
        for (std::size_t i = at; i < end; ++i) {
            blockFeeds = static_cast<unsigned char>(blockFeeds + (text[i] == '\n'));
            returns = static_cast<unsigned char>(returns | (text[i] == '\r'));
        }
        feeds += blockFeeds;
    }
    if (!returns) return feeds + (text.empty() || text.back() == '\n' ? 0 : 1);
    std::size_t lines = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++lines;
        } else if (text[i] == '\r') {
            ++lines;
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        }
    }
    // A last line without a terminator counts too.
    const char last = text.empty() ? '\n' : text.back();
    return lines + (last == '\n' || last == '\r' ? 0 : 1);
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::size_t size = 0;
    for (const std::string& line : lines)
        size += line.size() + 1;
    std::string text;
    text.reserve(size);
    for (const std::string& line : lines) {
        text += line;
        text += '\n';
    }
    return text;
}

std::string asSingleLine(std::string_view text) {
    std::string line(text);
    for (char& c : line)
        if (c == '\r' || c == '\n') c = ' ';
    return line;
}

} // namespace plaintext
