/*
 * Stores a roll history as a header line and one line per roll: the kind's word, six numbers, then
 * the title. Reading is lenient where it can be: a wrong header gives an empty history, but a bad
 * line costs only itself. formatRollHistory and parseLine must agree on the order of the fields,
 * and both directions stop at kRollHistoryCap records.
 */
#include "storage/roll_history_file.h"

#include <charconv>
#include <optional>
#include <system_error>

#include "storage/whole_file.h"
#include "text/lines.h"

namespace storage {

using plaintext::asSingleLine;
using plaintext::LineScanner;

namespace {

constexpr std::string_view kHeader = "roll-history 1";

constexpr std::pair<RollKind, std::string_view> kKindWords[] = {
    {RollKind::Plain, "plain"},
    {RollKind::Once, "once"},
    {RollKind::Chain, "chain"},
    {RollKind::Initiative, "initiative"},
};

std::string_view kindWord(RollKind kind) {
    for (const auto& [k, word] : kKindWords)
        if (k == kind) return word;
    // A kind without an entry in kKindWords is written as plain and comes back as that, so a new
    // kind needs its word there.
    return "plain";
}

std::optional<RollKind> kindOf(std::string_view word) {
    for (const auto& [k, w] : kKindWords)
        if (w == word) return k;
    return std::nullopt;
}

// The next blank-separated word of `rest`, taken off it.
std::string_view takeWord(std::string_view& rest) {
    const std::size_t end = rest.find(' ');
    // With no blank left `end` is npos and the word is all of `rest`. Just one blank is taken off,
    // so two in a row give an empty word, which number() refuses.
    const std::string_view word = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    return word;
}

std::optional<std::int64_t> number(std::string_view word) {
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars stops at the first character it cannot use, so "12x" is caught by `end`, and a
    // value too large for 64 bits by `ec`.
    if (ec != std::errc{} || end != word.data() + word.size() || word.empty()) return std::nullopt;
    return value;
}

std::optional<RollRecord> parseLine(std::string_view line) {
    RollRecord record;
    const auto kind = kindOf(takeWord(line));
    if (!kind) return std::nullopt;
    record.kind = *kind;
    for (std::int64_t* field :
         {&record.time, &record.pool, &record.hits, &record.ones, &record.rerolls, &record.total}) {
        const auto value = number(takeWord(line));
        if (!value) return std::nullopt;
        *field = *value;
    }
    // Whatever follows the sixth number and its blank is the title, so it may hold blanks or be
    // empty.
    record.title = std::string(line);
    return record;
}

} // namespace

std::string formatRollHistory(const std::vector<RollRecord>& history) {
    std::string out(kHeader);
    out += '\n';
    // Records past the cap are left out, so those to be kept must come first.
    const std::size_t n = std::min(history.size(), kRollHistoryCap);
    for (std::size_t i = 0; i < n; ++i) {
        const RollRecord& r = history[i];
        out += kindWord(r.kind);
        for (const std::int64_t value : {r.time, r.pool, r.hits, r.ones, r.rerolls, r.total}) {
            out += ' ';
            out += std::to_string(value);
        }
        out += ' ';
        // A line break in the title would end the record early and leave the remainder to be read
        // as another line.
        out += asSingleLine(r.title);
        out += '\n';
    }
    return out;
}

std::vector<RollRecord> parseRollHistory(std::string_view text) {
    LineScanner lines(text);
    const auto header = lines.next();
    if (!header || *header != kHeader) return {};
    std::vector<RollRecord> history;
    while (history.size() < kRollHistoryCap) {
        const auto line = lines.next();
        if (!line) break;
        // A skipped line does not count towards the cap.
        if (auto record = parseLine(*line)) history.push_back(std::move(*record));
    }
    return history;
}

std::vector<RollRecord> readRollHistoryFile(const std::filesystem::path& path,
                                            std::optional<std::string>& bytes) {
    // A file of the app's own: a link out of its directory is refused as any other file's is.
    bytes = readWholeFile(path, kRollHistoryMaxBytes);
    // An unread file and one with a wrong header both give an empty history; `bytes` tells them
    // apart.
    if (!bytes) return {};
    return parseRollHistory(*bytes);
}

std::vector<RollRecord> readRollHistoryFile(const std::filesystem::path& path) {
    std::optional<std::string> bytes;
    return readRollHistoryFile(path, bytes);
}

WriteResult writeRollHistoryFile(const std::filesystem::path& path,
                                 const std::vector<RollRecord>& history) {
    return writeFileAtomicallyInFolder(path, formatRollHistory(history));
}

} // namespace storage
