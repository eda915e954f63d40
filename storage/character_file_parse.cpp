#include "storage/character_file.h"

#include "storage/character_file_lists.h"
#include "storage/whole_file.h"
#include "text/lines.h"
#include "text/numbers.h"

#include <algorithm>
#include <memory>

namespace storage {

using plaintext::countLines;
using plaintext::LineScanner;
using plaintext::parseNumber;
using plaintext::parseWholeNumber;

namespace {

// The most lines a list's records are given room for before they are read.
constexpr std::size_t kMostReservedLines = 1 << 20;

// Reads the lines of a sheet in order. After the first error every read returns a blank and
// makes nothing, so the callers need not check after each line.
class SheetReader {
  public:
    // Records' fields stay views into text, which the lists share. No more than maxLines lines
    // are read: the reading stops there, as at an error.
    SheetReader(std::shared_ptr<const std::string> text, const ReadLog& log, std::size_t maxLines)
        : text_(std::move(text)), lines_(*text_), log_(log), maxLines_(maxLines) {}

    // How many lines the text has in all: those read and those after them.
    std::size_t totalLines() const { return lines_.linesTaken() + countLines(lines_.rest()); }

    const std::string& error() const { return error_; }

    std::string_view versionLine() { return lines_.next().value_or("1"); }

    // A count line: missing → 0, negative → 0, not a whole number → error. `section` is the
    // prefix of its debug log line; an empty one writes no line.
    std::size_t count(std::string_view section) {
        const std::optional<std::string_view> line = take();
        if (!error_.empty()) return 0;
        std::int32_t value = 0;
        if (line) {
            const std::optional<std::int32_t> parsed = parseWholeNumber(*line);
            if (!parsed) {
                std::string_view subject = section.empty() ? "general data" : section;
                while (!subject.empty() && subject.back() == ' ')
                    subject.remove_suffix(1);
                fail(std::string(subject) + " count", *line, "a whole number");
                return 0;
            }
            value = *parsed;
        }
        if (log_ && !section.empty()) log_(std::string(section) + std::to_string(value));
        return value < 0 ? 0 : static_cast<std::size_t>(value);
    }

    std::int32_t wholeNumber(std::string_view subject) {
        const std::optional<std::string_view> line = take();
        if (!line) return 0;
        const std::optional<std::int32_t> parsed = parseWholeNumber(*line);
        if (!parsed) fail(subject, *line, "a whole number");
        return parsed.value_or(0);
    }

    double number(std::string_view subject) {
        const std::optional<std::string_view> line = take();
        if (!line) return 0;
        const std::optional<double> parsed = parseNumber(*line);
        if (!parsed) fail(subject, *line, "a number");
        return parsed.value_or(0);
    }

    // True while there is a line left for another entry or record; false after an error.
    bool more() const { return error_.empty() && !lines_.atEnd(); }

    std::string field() { return std::string(take().value_or(std::string_view())); }

    void records(std::string_view section, CharacterFile::Records& list, std::size_t fields) {
        list.useText(text_);
        std::size_t n = count(section);
        // Room for the records the count gives, but no more than the lines left could hold:
        // the count comes from the file and may be two billion.
        const std::size_t linesLeft = std::min(
            {lines_.rest().size() + 1, maxLines_ - lines_.linesTaken(), kMostReservedLines});
        const std::size_t reserved = fields == 0 ? 0 : std::min(n, linesLeft / fields);
        list.reserve(reserved, reserved * fields);
        for (; n > 0 && more(); --n)
            list.appendFromText(fields, [this] { return take().value_or(std::string_view()); });
    }

    void strings(std::string_view section, std::vector<std::string>& list) {
        for (std::size_t n = count(section); n > 0 && more(); --n)
            list.push_back(field());
    }

    void log(const std::string& line) const {
        if (log_) log_(line);
    }

  private:
    std::optional<std::string_view> take() {
        if (!error_.empty()) [[unlikely]]
            return std::nullopt;
        if (lines_.linesTaken() == maxLines_) [[unlikely]]
            return stopAtTheLineLimit();
        return lines_.next();
    }

    [[gnu::noinline]] std::optional<std::string_view> stopAtTheLineLimit() {
        if (!lines_.atEnd()) error_ = "more than " + std::to_string(maxLines_) + " lines";
        return std::nullopt;
    }

    // "line 7: Armor count \"abc\" is not a whole number"
    void fail(std::string_view subject, std::string_view line, std::string_view expected) {
        // Long garbage lines are cut so the message stays readable.
        constexpr std::size_t kShownBytes = 40;
        error_ = "line " + std::to_string(lines_.linesTaken()) + ": " + std::string(subject) +
                 " \"" + std::string(line.substr(0, kShownBytes)) +
                 (line.size() > kShownBytes ? "..." : "") + "\" is not " + std::string(expected);
    }

    std::shared_ptr<const std::string> text_;
    LineScanner lines_;
    const ReadLog& log_;
    std::size_t maxLines_;
    std::string error_;
};

} // namespace

namespace {

constexpr std::size_t kNoLineLimit = static_cast<std::size_t>(-1);

// A text of more than maxLines lines is TooManyLines (with no error text), whatever else is
// wrong with it.
ReadResult parseSheet(std::shared_ptr<const std::string> text, const ReadLog& log,
                      std::size_t maxLines) {
    SheetReader reader(std::move(text), log, maxLines);
    CharacterFile file;
    const std::string_view version = reader.versionLine();
    const bool olderLayout = version == "0";
    reader.log("Personaje " + std::string(version));

    reader.strings("", file.personajeLista);
    // The older layout lacked the last two general entries.
    if (olderLayout) {
        reader.log(file.personajeLista.empty() ? std::string() : file.personajeLista.back());
        file.personajeLista.resize(file.personajeLista.size() + 2);
    }

    file.puntosAtributos.clear();
    for (std::size_t n = reader.count("Ati "); n > 0 && reader.more(); --n) {
        const double first = reader.number("attribute value");
        const double second = reader.number("attribute value");
        file.puntosAtributos.push_back({first, second});
    }
    if (file.puntosAtributos.size() < kAttributeRows) file.puntosAtributos.resize(kAttributeRows);

    for (std::array<std::int32_t, 2>& row : file.iniciativas)
        for (std::int32_t& cell : row)
            cell = reader.wholeNumber("initiative value");

    forEachListInFileOrder(file, reader);

    // Lines after the last list are not read, but count.
    if (maxLines != kNoLineLimit && reader.totalLines() > maxLines)
        return {std::nullopt, {}, ReadStatus::TooManyLines};
    if (!reader.error().empty()) return {std::nullopt, reader.error(), ReadStatus::Damaged};
    return {std::move(file), {}, ReadStatus::Ok};
}

} // namespace

ReadResult parseCharacterFile(std::string_view text, const ReadLog& log) {
    return parseSheet(std::make_shared<const std::string>(text), log, kNoLineLimit);
}

ReadResult readCharacterFile(const std::filesystem::path& path, const ReadLog& log) {
    BoundedRead read = readBounded(path, kCharacterFileMaxBytes, Links::WithinTheirDirectory);
    if (read.status != ReadStatus::Ok) return {std::nullopt, std::move(read.error), read.status};
    // The lines are counted as they are read, and the reading stops past the most there may be.
    ReadResult result = parseSheet(std::make_shared<const std::string>(std::move(read.bytes)), log,
                                   kCharacterFileMaxLines);
    if (result.status == ReadStatus::TooManyLines)
        result.error = "cannot read " + path.string() + ": more than " +
                       std::to_string(kCharacterFileMaxLines) + " lines";
    return result;
}

} // namespace storage
