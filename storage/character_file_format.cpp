#include "storage/character_file.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "storage/character_file_lists.h"
#include "text/numbers.h"

namespace storage {

using plaintext::formatNumber;

namespace {

// Room for any count or formatted number, with its line feed.
constexpr std::size_t kNumberLine = 32;

bool isLineBreak(char c) {
    return c == '\n' || c == '\r';
}

// Copies n bytes. Most values are short: two fixed-size moves that may overlap, which the
// compiler inlines, cost less than a call to memcpy with a variable size.
void copyValue(char* to, const char* from, std::size_t n) {
    if (n >= 16 && n <= 32) {
        std::memcpy(to, from, 16);
        std::memcpy(to + n - 16, from + n - 16, 16);
    } else if (n >= 8 && n < 16) {
        std::memcpy(to, from, 8);
        std::memcpy(to + n - 8, from + n - 8, 8);
    } else if (n != 0) { // an empty value may hold no pointer at all, which memcpy must not get
        std::memcpy(to, from, n);
    }
}

// Puts the lines of a sheet into a buffer sized for them beforehand (formattedSizeBound): one
// copy per value and a line feed after it. With kBlankBreaks every line break inside a value
// becomes a blank (a break would shift every later line); without, values go in as they are
// and the caller looks for breaks in the whole text afterwards.
template <bool kBlankBreaks> class SheetWriter {
  public:
    explicit SheetWriter(char* at) : at_(at) {}

    void line(std::string_view text) {
        char* const start = at_;
        copyValue(at_, text.data(), text.size());
        at_ += text.size();
        if constexpr (kBlankBreaks) std::replace_if(start, at_, isLineBreak, ' ');
        endLine();
    }

    template <class Integer> void number(Integer n) {
        at_ = std::to_chars(at_, at_ + kNumberLine - 1, n).ptr;
        endLine();
    }

    void records(std::string_view, const CharacterFile::Records& list, std::size_t fields) {
        number(list.size());
        for (const Record& record : list) {
            // Written at the list's width: missing fields as empty lines, extra ones dropped.
            const std::size_t present = std::min(fields, record.size());
            for (std::size_t i = 0; i < present; ++i)
                line(record[i]);
            for (std::size_t i = present; i < fields; ++i)
                endLine();
        }
    }

    void strings(std::string_view, const std::vector<std::string>& list) {
        number(list.size());
        for (const std::string& entry : list)
            line(entry);
    }

    char* end() const { return at_; }
    std::size_t lines() const { return lines_; }

  private:
    void endLine() {
        *at_++ = '\n';
        ++lines_;
    }

    char* at_;
    std::size_t lines_ = 0;
};

struct LineBreaks {
    std::size_t lineFeeds = 0;
    bool carriageReturn = false;
};

// Byte-wide tallies over blocks short enough that they cannot wrap compile to compares of 16
// or 32 bytes a step; std::count widens every byte to a 64-bit lane and is several times slower.
LineBreaks lineBreaksIn(std::string_view text) {
    constexpr std::size_t kBlock = 240; // a multiple of the vector width, below 256
    LineBreaks found;
    unsigned char returns = 0;
    for (std::size_t at = 0; at < text.size(); at += kBlock) {
        const std::size_t end = std::min(text.size(), at + kBlock);
        unsigned char feeds = 0;
        for (std::size_t i = at; i < end; ++i) {
            feeds = static_cast<unsigned char>(feeds + (text[i] == '\n'));
            returns = static_cast<unsigned char>(returns | (text[i] == '\r'));
        }
        found.lineFeeds += feeds;
    }
    found.carriageReturn = returns != 0;
    return found;
}

// Walks the lists as SheetWriter does, adding up the bytes, so the text is allocated once.
struct SizeCounter {
    void records(std::string_view, const CharacterFile::Records& list, std::size_t fields) {
        bytes += kNumberLine;
        for (const Record& record : list) {
            bytes += fields; // a line feed per field, the empty ones included
            for (std::size_t i = 0; i < fields && i < record.size(); ++i)
                bytes += record[i].size();
        }
    }

    void strings(std::string_view, const std::vector<std::string>& list) {
        bytes += kNumberLine;
        for (const std::string& entry : list)
            bytes += entry.size() + 1;
    }

    std::size_t bytes = 0;
};

std::size_t formattedSizeBound(const CharacterFile& file) {
    SizeCounter counter;
    counter.bytes =
        kNumberLine * (2 + 2 * file.puntosAtributos.size() + 2 * file.iniciativas.size());
    counter.strings("Personaje", file.personajeLista);
    forEachListInFileOrder(file, counter);
    return counter.bytes;
}

// The whole layout, in file order, into `writer`.
template <class Writer> void writeSheet(const CharacterFile& file, Writer& writer) {
    writer.line("1");
    writer.strings("Personaje", file.personajeLista);
    writer.number(file.puntosAtributos.size());
    for (const std::array<double, 2>& row : file.puntosAtributos) {
        writer.line(formatNumber(row[0]));
        writer.line(formatNumber(row[1]));
    }
    for (const std::array<std::int32_t, 2>& row : file.iniciativas) {
        writer.number(row[0]);
        writer.number(row[1]);
    }
    forEachListInFileOrder(file, writer);
}

} // namespace

std::string formatCharacterFile(const CharacterFile& file) {
    std::string out(formattedSizeBound(file), '\0');
    // Values seldom hold a line break (typed texts lose theirs before they are kept), so they
    // are copied as they are and the whole text is looked at once: a break inside a value
    // shows as a carriage return or as more line feeds than lines were written. Only then is
    // the text written again, each value's breaks made blanks.
    SheetWriter<false> asTheyAre(out.data());
    writeSheet(file, asTheyAre);
    const std::string_view text(out.data(), static_cast<std::size_t>(asTheyAre.end() - out.data()));
    const LineBreaks breaks = lineBreaksIn(text);
    if (breaks.carriageReturn || breaks.lineFeeds != asTheyAre.lines()) {
        SheetWriter<true> blanked(out.data());
        writeSheet(file, blanked);
    }
    out.resize(text.size());
    return out;
}

WriteResult writeCharacterFile(const std::filesystem::path& path, const CharacterFile& file) {
    return writeFileAtomically(path, formatCharacterFile(file));
}

} // namespace storage
