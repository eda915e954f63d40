#include "text/lines.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace plaintext {

namespace {

constexpr std::size_t kBlock = 64;

// Bit i set when text[i] is a line feed or a carriage return, for the `size` bytes given (at
// most 64).
std::uint64_t breaksIn(const char* text, std::size_t size) {
#if defined(__SSE2__)
    if (size == kBlock) {
        const __m128i feed = _mm_set1_epi8('\n');
        const __m128i ret = _mm_set1_epi8('\r');
        std::uint64_t bits = 0;
        for (std::size_t part = 0; part < kBlock / 16; ++part) {
            const __m128i bytes =
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + 16 * part));
            const __m128i hits =
                _mm_or_si128(_mm_cmpeq_epi8(bytes, feed), _mm_cmpeq_epi8(bytes, ret));
            bits |= static_cast<std::uint64_t>(static_cast<std::uint16_t>(_mm_movemask_epi8(hits)))
                    << (16 * part);
        }
        return bits;
    }
#endif
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < size; ++i)
        if (text[i] == '\n' || text[i] == '\r') bits |= std::uint64_t{1} << i;
    return bits;
}

} // namespace

bool LineScanner::scanNextBlock() {
    while (scanned_ < text_.size()) {
        const std::size_t size = std::min(kBlock, text_.size() - scanned_);
        block_ = scanned_;
        breaks_ = breaksIn(text_.data() + scanned_, size);
        scanned_ += size;
        if (breaks_ != 0) return true;
    }
    return false;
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
