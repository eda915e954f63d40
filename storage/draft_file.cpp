/*
 * Turns a draft's fields into lines of text and back, giving up on a text at the first line that
 * does not fit. Escaping holds it together: escapeInto leaves no raw tab or line break in a value,
 * so the readers split on those characters first and call unescape on each piece afterwards. The
 * list functions use the same pair, which is why an encoded list can itself be an item or a
 * field's value. The file functions add only the bounded read and the atomic write.
 */
#include "storage/draft_file.h"

#include <set>

namespace storage {

namespace {

void escapeInto(std::string& out, std::string_view text) {
    for (const char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
}

std::optional<std::string> unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // A backslash that ends the text has nothing to name. Like an unknown letter after a
        // backslash, it fails the whole text instead of being kept as it stands.
        if (++i == text.size()) return std::nullopt;
        switch (text[i]) {
        case '\\':
            out += '\\';
            break;
        case 't':
            out += '\t';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        default:
            return std::nullopt;
        }
    }
    return out;
}

} // namespace

// The count tells an empty list, "0", from a list of one empty text, "1" and a tab. A tab inside
// an item becomes \t here and \\t once formatDraft escapes the whole value, so each level of
// nesting is undone by one unescape.
std::string encodeDraftList(const std::vector<std::string>& items) {
    std::string out = std::to_string(items.size());
    for (const std::string& item : items) {
        out += '\t';
        escapeInto(out, item);
    }
    return out;
}

std::optional<std::vector<std::string>> decodeDraftList(std::string_view value) {
    const std::size_t countEnd = value.find('\t');
    const std::string_view countText = value.substr(0, countEnd);
    // At most nine digits keep the count below 10^9, so the sum in the loop cannot overflow.
    if (countText.empty() || countText.size() > 9) return std::nullopt;
    std::size_t count = 0;
    for (const char c : countText) {
        if (c < '0' || c > '9') return std::nullopt;
        count = count * 10 + static_cast<std::size_t>(c - '0');
    }
    std::vector<std::string> items;
    // Each item takes at least its tab, so a count beyond that is a lie told before any
    // allocation.
    if (count > value.size()) return std::nullopt;
    items.reserve(count);
    // For "2", tab, "a", tab, "b" the position goes from 1 to 3 to npos and yields both items; a
    // tab at the very end yields an empty item. Without any tab the loop does not run, and only a
    // count of 0 passes the comparison after it.
    std::size_t at = countEnd;
    while (at != std::string_view::npos) {
        const std::size_t next = value.find('\t', at + 1);
        const std::string_view item = value.substr(
            at + 1, next == std::string_view::npos ? std::string_view::npos : next - at - 1);
        auto text = unescape(item);
        if (!text) return std::nullopt;
        items.push_back(std::move(*text));
        at = next;
    }
    if (items.size() != count) return std::nullopt;
    return items;
}

std::string formatDraft(const std::vector<DraftField>& fields) {
    std::string out(kDraftFirstLine);
    out += '\n';
    for (const DraftField& f : fields) {
        // The key goes out unescaped and unchecked. An empty key, or one used twice, would be
        // written here but make parseDraft refuse the whole draft.
        out += f.key;
        out += '\t';
        escapeInto(out, f.value);
        out += '\n';
    }
    return out;
}

DraftRead parseDraft(std::string_view text) {
    DraftRead read;
    // Drops the fields read so far, so that a damaged draft is never handed on in part.
    auto damaged = [&](std::string why) {
        read.status = ReadStatus::Damaged;
        read.fields.clear();
        read.error = std::move(why);
        return read;
    };
    std::size_t lineStart = 0;
    std::size_t lineNumber = 0;
    while (lineStart < text.size()) {
        const std::size_t end = text.find('\n', lineStart);
        // formatDraft ends every line with a line feed, so a last line without one was not written
        // to its end.
        if (end == std::string_view::npos) return damaged("its last line is cut short");
        const std::string_view line = text.substr(lineStart, end - lineStart);
        lineStart = end + 1;
        if (++lineNumber == 1) {
            if (line != kDraftFirstLine) return damaged("it is not a draft of this app");
            continue;
        }
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos || tab == 0)
            return damaged("line " + std::to_string(lineNumber) + " names no field");
        auto value = unescape(line.substr(tab + 1));
        if (!value) return damaged("line " + std::to_string(lineNumber) + " is garbled");
        // emplace does not replace a value already there but reports false, which is how a
        // repeated key is noticed.
        if (!read.fields.emplace(std::string(line.substr(0, tab)), std::move(*value)).second)
            return damaged("line " + std::to_string(lineNumber) + " repeats a field");
    }
    if (lineNumber == 0) return damaged("it is empty");
    return read;
}

DraftRead readDraftFile(const std::filesystem::path& path) {
    BoundedRead bytes = readBounded(path, kDraftFileMaxBytes, Links::WithinTheirDirectory);
    if (bytes.status != ReadStatus::Ok) {
        DraftRead read;
        read.status = bytes.status;
        read.error = std::move(bytes.error);
        return read;
    }
    return parseDraft(bytes.bytes);
}

WriteResult writeDraftFile(const std::filesystem::path& path,
                           const std::vector<DraftField>& fields) {
    return writeFileAtomically(path, formatDraft(fields));
}

} // namespace storage
