/*
 * Writes a ledger as lines of tab-separated fields and reads it back, accepting the whole text or
 * nothing. parseLedger checks the header, follows the sections and hands each line of the entries
 * to parseEntry, which judges that line alone. What depends on other entries, the running balances
 * and the targets of undos, is left to addsUp once all are read. formatLedgerEntry and parseEntry
 * share the word tables and must agree on the position of every field.
 */
#include "storage/ledger_file.h"

#include <array>
#include <charconv>
#include <system_error>
#include <utility>

#include "text/lines.h"

namespace storage {

using plaintext::LineScanner;

namespace {

constexpr std::string_view kHeader = "ledger 1";
constexpr std::string_view kEntriesSection = "[entries]";
// The fields this reader knows; a line may carry more.
constexpr std::size_t kFields = 13;

// These words are what the file holds. Changing one makes ledgers already written unreadable,
// because parseEntry refuses a word that is not in the table.
constexpr std::array<std::pair<LedgerKind, std::string_view>, 7> kKindWords{{
    {LedgerKind::Started, "started"},
    {LedgerKind::Karma, "karma"},
    {LedgerKind::Cash, "cash"},
    {LedgerKind::Purchase, "purchase"},
    {LedgerKind::Undo, "undo"},
    {LedgerKind::ByHand, "by-hand"},
    {LedgerKind::Found, "found"},
}};

constexpr std::array<std::pair<LedgerTarget, std::string_view>, 8> kTargetWords{{
    {LedgerTarget::None, "-"},
    {LedgerTarget::Attribute, "attribute"},
    {LedgerTarget::Rating, "rating"},
    {LedgerTarget::Specialty, "specialty"},
    {LedgerTarget::Spell, "spell"},
    {LedgerTarget::Quality, "quality"},
    {LedgerTarget::BuyOff, "buy-off"},
    {LedgerTarget::Cash, "cash"},
}};

// A value without a row gets the first row's word, so a new enumerator needs its row in the table
// or it is written as "started" or "-".
template <typename E, std::size_t N>
std::string_view wordOf(const std::array<std::pair<E, std::string_view>, N>& words, E value) {
    for (const auto& [v, word] : words)
        if (v == value) return word;
    return words.front().second;
}

template <typename E, std::size_t N>
std::optional<E> valueOf(const std::array<std::pair<E, std::string_view>, N>& words,
                         std::string_view word) {
    for (const auto& [v, w] : words)
        if (w == word) return v;
    return std::nullopt;
}

// A text as one field: every tab, carriage return and line feed a blank.
std::string asField(std::string_view text) {
    // The replacement is one byte for one byte and cannot be undone: a text that held a tab reads
    // back with a blank in its place.
    std::string out(text);
    for (char& c : out)
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    return out;
}

// The whole word must be the number: "-5" reads, while "12x", "+5", " 5" and a value too large for
// 64 bits do not.
std::optional<std::int64_t> number(std::string_view word) {
    std::int64_t value = 0;
    if (word.empty()) return std::nullopt;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc{} || end != word.data() + word.size()) return std::nullopt;
    return value;
}

// The limit applies in both directions, and addsUp relies on it to keep its sums in range.
std::optional<std::int64_t> amount(std::string_view word) {
    const auto value = number(word);
    if (!value || *value > kLedgerMaxAmount || *value < -kLedgerMaxAmount) return std::nullopt;
    return value;
}

// Empty fields are kept, so positions stay fixed: two tabs in a row give an empty field between
// them, and an empty line gives one empty field. The views point into the line and are valid only
// as long as its text.
std::vector<std::string_view> fieldsOf(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t at = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', at);
        fields.push_back(
            line.substr(at, tab == std::string_view::npos ? line.size() - at : tab - at));
        if (tab == std::string_view::npos) break;
        at = tab + 1;
    }
    return fields;
}

// Fields past the thirteenth are ignored. On failure the error holds only the reason; parseLedger
// puts the line number before it.
std::optional<LedgerEntry> parseEntry(std::string_view line, std::string& error) {
    const auto f = fieldsOf(line);
    if (f.size() < kFields) {
        error = "an entry of " + std::to_string(f.size()) + " fields";
        return std::nullopt;
    }
    LedgerEntry e;
    const auto time = number(f[0]);
    const auto kind = valueOf(kKindWords, f[1]);
    const auto karma = amount(f[2]), cash = amount(f[3]);
    const auto karmaAfter = amount(f[4]), cashAfter = amount(f[5]);
    if (!time || !kind || !karma || !cash || !karmaAfter || !cashAfter) {
        error = "an entry whose time, kind or amounts do not read";
        return std::nullopt;
    }
    // The target: a word and an index, or "-" alone.
    const std::string_view target = f[6];
    const std::size_t blank = target.find(' ');
    const auto targetKind = valueOf(kTargetWords, target.substr(0, blank));
    const auto index = blank == std::string_view::npos ? std::optional<std::int64_t>(0)
                                                       : number(target.substr(blank + 1));
    // The last test ties the index to the word: "attribute 3" and "-" pass, while "attribute"
    // without an index and "- 3" are refused.
    if (!targetKind || !index || *index < 0 ||
        (*targetKind != LedgerTarget::None) == (blank == std::string_view::npos)) {
        error = "an entry whose target does not read";
        return std::nullopt;
    }
    // Only the range can be judged here. Whether the index names an earlier purchase depends on
    // the other entries, so addsUp decides that.
    const auto undoes = number(f[9]);
    if (!undoes || *undoes < -1 || (f[10] != "0" && f[10] != "1")) {
        error = "an entry whose undo or price mark does not read";
        return std::nullopt;
    }
    e.time = *time;
    e.kind = *kind;
    e.karma = *karma;
    e.cash = *cash;
    e.karmaAfter = *karmaAfter;
    e.cashAfter = *cashAfter;
    e.target = *targetKind;
    e.index = *index;
    e.before = std::string(f[7]);
    e.after = std::string(f[8]);
    e.undoes = *undoes;
    e.priceByHand = f[10] == "1";
    e.what = std::string(f[11]);
    e.reason = std::string(f[12]);
    return e;
}

// Each balance is the one before plus what its entry moved (the first entry's, what it moved);
// an undo reverses an earlier purchase.
bool addsUp(const std::vector<LedgerEntry>& entries, std::string& error) {
    std::int64_t karma = 0, cash = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const LedgerEntry& e = entries[i];
        // The total was equal to a balance within kLedgerMaxAmount after the entry before, so
        // adding one more amount reaches at most 2 * 10^15 and cannot overflow.
        karma += e.karma;
        cash += e.cash;
        if (karma != e.karmaAfter || cash != e.cashAfter) {
            error = "the balances of entry " + std::to_string(i + 1) + " do not add up";
            return false;
        }
        // The index counts entries from 0, while the messages count from 1. With a start at 25
        // karma, a purchase of -10 leaving 15 and an undo of +10 leaving 25, the undo is entry 2
        // and must hold 1; its own index or a later one is refused.
        if (e.kind == LedgerKind::Undo &&
            (e.undoes < 0 || static_cast<std::size_t>(e.undoes) >= i ||
             entries[static_cast<std::size_t>(e.undoes)].kind != LedgerKind::Purchase)) {
            error = "entry " + std::to_string(i + 1) + " undoes no earlier purchase";
            return false;
        }
    }
    return true;
}

} // namespace

std::string formatLedgerEntry(const LedgerEntry& e) {
    std::string line = std::to_string(e.time);
    auto add = [&line](std::string_view field) {
        line += '\t';
        line += field;
    };
    add(wordOf(kKindWords, e.kind));
    for (const std::int64_t v : {e.karma, e.cash, e.karmaAfter, e.cashAfter})
        add(std::to_string(v));
    // The index is not written when there is no target, so such an entry reads back with index 0
    // whatever it held.
    add(e.target == LedgerTarget::None
            ? std::string(wordOf(kTargetWords, e.target))
            : std::string(wordOf(kTargetWords, e.target)) + " " + std::to_string(e.index));
    add(asField(e.before));
    add(asField(e.after));
    add(std::to_string(e.undoes));
    add(e.priceByHand ? "1" : "0");
    add(asField(e.what));
    add(asField(e.reason));
    return line;
}

// Neither the balances nor the undos are checked here. Entries that break the rules of addsUp are
// written all the same, and the resulting file is then refused on reading.
std::string formatLedger(const std::vector<LedgerEntry>& entries) {
    std::string out;
    // Only an estimate, to spare repeated growth; longer texts still fit, as the string grows when
    // needed.
    out.reserve(32 + entries.size() * 96);
    out += kHeader;
    out += '\n';
    out += kEntriesSection;
    out += '\n';
    for (const LedgerEntry& e : entries) {
        out += formatLedgerEntry(e);
        out += '\n';
    }
    return out;
}

std::optional<std::vector<LedgerEntry>> parseLedger(std::string_view text, std::string& error) {
    LineScanner lines(text);
    const auto header = lines.next();
    if (!header || *header != kHeader) {
        error = "not a ledger of version 1";
        return std::nullopt;
    }
    std::vector<LedgerEntry> entries;
    // A text with a header and no entries section is a valid ledger without entries. A second
    // entries section goes on adding to the same list.
    enum class Section { None, Entries, Unknown } section = Section::None;
    while (const auto line = lines.next()) {
        // This also guarantees that the line is not empty, which front() and back() below need.
        if (line->find_first_not_of(" \t") == std::string_view::npos) continue;
        // An entry starts with its time, a number, so a bracket at the start cannot be mistaken
        // for one.
        if (line->front() == '[') {
            if (line->back() != ']') {
                error = "malformed section line " + std::to_string(lines.linesTaken());
                return std::nullopt;
            }
            section = *line == kEntriesSection ? Section::Entries : Section::Unknown;
            continue;
        }
        if (section == Section::Unknown) continue;
        if (section == Section::None) {
            error = "line " + std::to_string(lines.linesTaken()) + " is outside any section";
            return std::nullopt;
        }
        auto entry = parseEntry(*line, error);
        if (!entry) {
            error = "line " + std::to_string(lines.linesTaken()) + ": " + error;
            return std::nullopt;
        }
        entries.push_back(std::move(*entry));
    }
    if (!addsUp(entries, error)) return std::nullopt;
    error.clear();
    return entries;
}

LedgerRead readLedgerFile(const std::filesystem::path& path, Links links) {
    LedgerRead result;
    BoundedRead read = readBounded(path, kLedgerMaxBytes, links);
    result.status = read.status;
    result.error = std::move(read.error);
    if (read.status != ReadStatus::Ok) return result;
    // The bytes are stored before the parse, so a damaged ledger still comes back with its text.
    // The entries own copies of their strings and do not depend on it.
    result.bytes = std::move(read.bytes);
    if (auto entries = parseLedger(*result.bytes, result.error)) {
        result.entries = std::move(*entries);
    } else {
        result.status = ReadStatus::Damaged;
    }
    return result;
}

WriteResult writeLedgerFile(const std::filesystem::path& path,
                            const std::vector<LedgerEntry>& entries) {
    return writeFileAtomicallyInFolder(path, formatLedger(entries));
}

} // namespace storage
