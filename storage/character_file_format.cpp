#include "storage/character_file.h"

#include "storage/character_file_lists.h"
#include "text/numbers.h"

namespace storage {

using plaintext::formatNumber;

namespace {

class SheetWriter {
  public:
    explicit SheetWriter(std::string& out) : out_(out) {}

    void line(std::string_view text) {
        const std::size_t start = out_.size();
        out_.append(text);
        // A line break inside a value would shift every later line; a blank keeps it one line.
        // Local bounds let the compiler vectorise: stores through out_[i] could alias out_.
        for (char *c = out_.data() + start, *end = out_.data() + out_.size(); c != end; ++c)
            if (*c == '\r' || *c == '\n') *c = ' ';
        out_ += '\n';
    }

    void count(std::size_t n) { line(std::to_string(n)); }

    void records(std::string_view, const CharacterFile::Records& list, std::size_t fields) {
        count(list.size());
        for (const std::vector<std::string>& record : list)
            for (std::size_t i = 0; i < fields; ++i)
                line(i < record.size() ? std::string_view(record[i]) : std::string_view());
    }

    void strings(std::string_view, const std::vector<std::string>& list) {
        count(list.size());
        for (const std::string& entry : list)
            line(entry);
    }

  private:
    std::string& out_;
};

// Walks the lists as SheetWriter does, adding up the bytes, so the text is allocated once.
struct SizeCounter {
    // Room for any count or formatted number, with its line feed.
    static constexpr std::size_t kNumberLine = 32;

    void records(std::string_view, const CharacterFile::Records& list, std::size_t fields) {
        bytes += kNumberLine;
        for (const std::vector<std::string>& record : list) {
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
    counter.bytes = SizeCounter::kNumberLine *
                    (2 + 2 * file.puntosAtributos.size() + 2 * file.iniciativas.size());
    counter.strings("Personaje", file.personajeLista);
    forEachListInFileOrder(file, counter);
    return counter.bytes;
}

} // namespace

std::string formatCharacterFile(const CharacterFile& file) {
    std::string out;
    out.reserve(formattedSizeBound(file));
    SheetWriter writer(out);
    writer.line("1");
    writer.strings("Personaje", file.personajeLista);
    writer.count(file.puntosAtributos.size());
    for (const std::array<double, 2>& row : file.puntosAtributos) {
        writer.line(formatNumber(row[0]));
        writer.line(formatNumber(row[1]));
    }
    for (const std::array<std::int32_t, 2>& row : file.iniciativas) {
        writer.line(std::to_string(row[0]));
        writer.line(std::to_string(row[1]));
    }
    forEachListInFileOrder(file, writer);
    return out;
}

WriteResult writeCharacterFile(const std::filesystem::path& path, const CharacterFile& file) {
    return writeFileAtomically(path, formatCharacterFile(file));
}

} // namespace storage
