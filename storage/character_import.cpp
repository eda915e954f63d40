/*
 * Decides whether a text is a complete character file by putting it through stricter and stricter
 * tests and answering with the first that fails. The bytes must be plain UTF-8, then the lines few
 * enough, then every count must lead to the next until the text ends, and only then does
 * parseCharacterFile read the values. One LayoutWalk holds the position in the text throughout the
 * layout test, so its calls must follow the order of the file: each starts at the line after the
 * last one taken.
 */
#include "storage/character_import.h"

#include <optional>

#include "storage/character_file.h"
#include "storage/character_file_lists.h"
#include "text/lines.h"
#include "text/numbers.h"

namespace storage {

using plaintext::countLines;
using plaintext::LineScanner;
using plaintext::parseWholeNumber;

namespace {

// Every byte after the first of a multi-byte sequence has the top bits 10, which is 0x80 to 0xBF.
bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF) whose only control
// characters are tab, line feed and carriage return.
bool isText(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F) return false;
            ++i;
            continue;
        }
        std::size_t length = 0;
        std::uint32_t code = 0;
        // C0 and C1 could begin only overlong forms, and 0x80 to 0xBF only continue a sequence, so
        // both fall through to the refusal. For C3 A9 the first byte gives 3, and 3 * 64 + 0x29
        // makes U+00E9.
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
            code = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            code = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            code = c & 0x07;
        } else {
            return false;
        }
        // Has to come before the loop below, which would otherwise read past the end when the text
        // stops inside a sequence.
        if (i + length > n) return false;
        for (std::size_t k = 1; k < length; ++k) {
            if (!isContinuation(p[i + k])) return false;
            code = (code << 6) | (p[i + k] & 0x3F);
        }
        // The first byte cannot rule these out: E0 80 80 decodes to 0, ED A0 80 to D800 and F4 90
        // 80 80 to 110000.
        if ((length == 3 && code < 0x800) || (length == 4 && code < 0x10000) || code > 0x10FFFF ||
            (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

// Walks the layout line by line; every count must be there and be followed by its lines.
class LayoutWalk {
  public:
    explicit LayoutWalk(std::string_view text) : lines_(text) {}

    std::optional<std::size_t> count() {
        const auto line = lines_.next();
        if (!line) return std::nullopt;
        const auto n = parseWholeNumber(*line);
        if (!n || *n < 0) return std::nullopt;
        return static_cast<std::size_t>(*n);
    }
    bool skip(std::size_t n) {
        for (std::size_t i = 0; i < n; ++i)
            if (!lines_.next()) return false;
        return true;
    }
    bool onlyBlankLinesLeft() {
        while (const auto line = lines_.next())
            if (line->find_first_not_of(" \t") != std::string_view::npos) return false;
        return true;
    }
    // The visitor of forEachListInFileOrder: a count, then that many records or strings.
    void records(std::string_view, const CharacterFile::Records&, std::size_t fields) {
        // After one failure the position in the text means nothing, so the remaining lists are
        // passed over and ok stays false.
        if (!ok) return;
        const auto n = count();
        // A record takes one line per field: a count of 3 with 4 fields skips 12 lines.
        ok = n && skip(*n * fields);
    }
    void strings(std::string_view, const std::vector<std::string>&) { records({}, {}, 1); }

    bool ok = true;

  private:
    LineScanner lines_;
};

} // namespace

ImportCheck checkCharacterText(std::string_view text) {
    if (!isText(text)) return ImportCheck::NotText;
    if (countLines(text) > kCharacterFileMaxLines) return ImportCheck::TooManyLines;
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

    LayoutWalk walk(text);
    const auto version = walk.count();
    if (!version || *version > 1) return ImportCheck::NotCharacterFile;
    const auto general = walk.count();
    if (!general || !walk.skip(*general)) return ImportCheck::NotCharacterFile;
    // An empty optional is unequal to any number, so a missing or unreadable count fails here just
    // as a wrong one does.
    if (walk.count() != kAttributeRows) return ImportCheck::NotCharacterFile;
    if (!walk.skip(kAttributeRows * 2 + kInitiativeRows * 2)) return ImportCheck::NotCharacterFile;
    // An empty character will do: the walk takes only the order of the lists and their field
    // counts from it, never their contents.
    const CharacterFile shape;
    forEachListInFileOrder(shape, walk);
    if (!walk.ok || !walk.onlyBlankLinesLeft()) return ImportCheck::NotCharacterFile;
    // The layout holds; the reader still has the last word on every number in it.
    if (!parseCharacterFile(text).file) return ImportCheck::NotCharacterFile;
    return ImportCheck::Ok;
}

CheckedCharacterRead readCheckedCharacterFile(const std::filesystem::path& path) {
    CheckedCharacterRead checked{readBounded(path, kImportMaxBytes, Links::WithinTheirDirectory)};
    // After a failed read the check keeps its default of Ok, so a caller must look at both, as
    // ok() does.
    if (checked.read.status == ReadStatus::Ok)
        checked.check = checkCharacterText(checked.read.bytes);
    return checked;
}

} // namespace storage
