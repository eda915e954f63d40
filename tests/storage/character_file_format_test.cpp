// The bytes of a sheet: the writer is tuned for speed, so it is held here against the plainest
// writer of the format there is, value by value, on characters large, odd and broken.

#include "storage/character_file.h"
#include "storage/character_file_lists.h"
#include "text/numbers.h"

#include "tests/storage/sample_character.h"

#include <gtest/gtest.h>

#include <limits>

namespace storage {
namespace {

// One value a line, each line break inside a value a blank: the format as it is described.
struct PlainWriter {
    std::string out;

    void line(std::string value) {
        for (char& c : value)
            if (c == '\n' || c == '\r') c = ' ';
        out += value + "\n";
    }
    void records(std::string_view, const CharacterFile::Records& list, std::size_t fields) {
        line(std::to_string(list.size()));
        for (const auto& record : list)
            for (std::size_t i = 0; i < fields; ++i)
                line(i < record.size() ? record[i] : "");
    }
    void strings(std::string_view, const std::vector<std::string>& list) {
        line(std::to_string(list.size()));
        for (const std::string& s : list)
            line(s);
    }
};

std::string plainlyWritten(const CharacterFile& c) {
    PlainWriter w;
    w.line("1");
    w.strings("", c.personajeLista);
    w.line(std::to_string(c.puntosAtributos.size()));
    for (const auto& row : c.puntosAtributos) {
        w.line(plaintext::formatNumber(row[0]));
        w.line(plaintext::formatNumber(row[1]));
    }
    for (const auto& row : c.iniciativas) {
        w.line(std::to_string(row[0]));
        w.line(std::to_string(row[1]));
    }
    forEachListInFileOrder(c, w);
    return w.out;
}

// `records` records in every list, each field distinct, some longer than a short string holds.
CharacterFile largeCharacter(int records) {
    CharacterFile c;
    for (int i = 0; i < 14; ++i)
        c.personajeLista.push_back("general entry " + std::to_string(i));
    for (std::size_t row = 0; row < kAttributeRows; ++row)
        c.puntosAtributos[row] = {static_cast<double>(row) * 1.25, static_cast<double>(row) / -4.0};
    c.iniciativas = {
        {{10, 6},
         {-3, 0},
         {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()}}};
    struct Visitor {
        int n;
        void records(std::string_view name, CharacterFile::Records& list, std::size_t fields) {
            for (int r = 0; r < n; ++r) {
                auto& record = list.emplace_back();
                for (std::size_t f = 0; f < fields; ++f)
                    record.push_back(std::string(name) + std::to_string(r) + " field " +
                                     std::to_string(f) + std::string(f * 7, 'x'));
            }
        }
        void strings(std::string_view name, std::vector<std::string>& list) {
            for (int r = 0; r < n; ++r)
                list.push_back(std::string(name) + std::to_string(r));
        }
    } visitor{records};
    forEachListInFileOrder(c, visitor);
    return c;
}

// Line breaks of every kind at every place a value can hold one.
CharacterFile brokenLines() {
    CharacterFile c = largeCharacter(3);
    c.personajeLista = {
        "\n",    "\r",      "\r\n", "a\nb\rc\r\nd",
        "end\n", "\nstart", "",     std::string(40, '\n') + "long" + std::string(33, '\r')};
    c.listaArmor = {{"a\rb", "\n", "c"}, {"", "", ""}};
    c.listaVehiculo = {"\r\n\r\n", "plain"};
    c.listaMatrix = {"m\n"};
    c.listaAccesoRapido = {{"q\n", "", "", "", "", "last"}};
    return c;
}

// A single break deep in a large character, past everything a writer might check early.
CharacterFile oneLateBreak() {
    CharacterFile c = largeCharacter(200);
    c.listaMatrix.back() += "\r";
    return c;
}

CharacterFile oddShapes() {
    CharacterFile c;
    c.puntosAtributos.assign(23, {-0.0, 1e20});
    c.puntosAtributos[1] = {std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::infinity()};
    c.puntosAtributos[2] = {-1e-5, 0.1 + 0.2};
    c.listaArmor = {{"short"}, {}, {"a", "b", "c", "dropped", "dropped too"}};
    c.listaWeaponRange = {{"gun", "1"}};
    c.personajeLista = {std::string(5000, 'z'), "caf\xc3\xa9 \xe2\x80\x94 na\xc3\xafve"};
    for (std::size_t n = 0; n <= 40; ++n) // every length a short copy treats differently
        c.listaVehiculo.push_back(std::string(n, static_cast<char>('a' + n % 26)));
    return c;
}

TEST(FormatCharacterFile, WritesTheSameBytesAsThePlainestWriter) {
    const struct {
        const char* name;
        CharacterFile character;
    } cases[] = {
        {"empty", CharacterFile{}},
        {"sample", test_support::sampleCharacter()},
        {"large", largeCharacter(1000)},
        {"line breaks everywhere", brokenLines()},
        {"one break at the very end", oneLateBreak()},
        {"odd shapes", oddShapes()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatCharacterFile(c.character), plainlyWritten(c.character)) << c.name;
}

TEST(FormatCharacterFile, LargeCharacterReadsBackAsItWas) {
    const CharacterFile large = largeCharacter(1000);
    const ReadResult back = parseCharacterFile(formatCharacterFile(large));
    ASSERT_TRUE(back.file) << back.error;
    EXPECT_EQ(*back.file, large);
}

} // namespace
} // namespace storage
