/*
 * Checks that splitting, counting and scanning agree on where lines end: at a line feed, a
 * carriage return, or the two together as one. Short texts have their lines written out by hand.
 * Long ones are compared with a simple byte-by-byte reader, or the count with the split. Joining
 * is checked by splitting its result again.
 */
#include "text/lines.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace plaintext {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using namespace std::string_literals;

struct SplitCase {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
};

TEST(SplitLines, EndsLinesAtEveryKindOfTerminator) {
    // The s suffix in the last case keeps the bytes after the NUL; a string built from a plain
    // char pointer would stop there.
    const SplitCase cases[] = {
        {"empty text has no lines", "", {}},
        {"last line without terminator counts", "a\nb", {"a", "b"}},
        {"final terminator makes no extra line", "a\nb\n", {"a", "b"}},
        {"lone terminator is one empty line", "\n", {""}},
        {"empty lines are kept", "a\n\n\nb\n", {"a", "", "", "b"}},
        {"CRLF is one terminator", "a\r\nb\r\n", {"a", "b"}},
        {"lone CR ends a line", "a\rb\r", {"a", "b"}},
        {"CR then CRLF is two lines", "a\r\r\nb", {"a", "", "b"}},
        {"LF then CR is two terminators", "a\n\rb", {"a", "", "b"}},
        {"bytes are kept, NUL included", "\xff\xfe\0z\n\x80"s, {"\xff\xfe\0z"s, "\x80"}},
    };
    for (const SplitCase& c : cases) {
        EXPECT_THAT(splitLines(c.text), ElementsAreArray(c.lines)) << c.name;
        EXPECT_EQ(countLines(c.text), c.lines.size()) << c.name;
    }
}

TEST(CountLines, CountsLongTextsAsTheScannerSplitsThem) {
    // Runs of line feeds longer than the blocks the count tallies, with and without a
    // carriage return far from the start.
    const std::string feeds(1000, '\n');
    const std::string lines = [] {
        std::string t;
        for (int i = 0; i < 700; ++i)
            t += "line " + std::to_string(i) + "\n";
        return t;
    }();
    // The feeds with a tail make 1,001 lines, and the numbered lines with their mixed ending 700 +
    // 3 = 703.
    for (const std::string& text :
         {feeds, feeds + "tail", lines, lines + "a\r\nb\rc", feeds + "\r"})
        EXPECT_EQ(countLines(text), splitLines(text).size()) << text.size();
}

TEST(SplitLines, KeepsAVeryLongLineWhole) {
    const std::string longLine(1 << 20, 'x');
    EXPECT_THAT(splitLines(longLine + "\r\nend"), ElementsAre(longLine, "end"));
}

TEST(LineScanner, NumbersTheLinesItHandsOut) {
    LineScanner scanner("a\r\nb");
    EXPECT_EQ(scanner.next(), "a");
    EXPECT_FALSE(scanner.atEnd());
    EXPECT_EQ(scanner.next(), "b");
    EXPECT_TRUE(scanner.atEnd());
    // Asking past the end gives nullopt and is not counted, so linesTaken stays at 2.
    EXPECT_EQ(scanner.next(), std::nullopt);
    EXPECT_EQ(scanner.linesTaken(), 2u);
}

// The lines as a byte-by-byte reading finds them.
std::vector<std::string> linesByteByByte(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') {
            line += text[i];
            continue;
        }
        // Stepping over the line feed makes the pair end one line. The bounds test comes first
        // because a carriage return may be the last byte. In "a\r\n\rb" the pair ends "a", the
        // next return ends an empty line, and "b" is the tail.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        lines.push_back(line);
        line.clear();
    }
    // Only a tail with bytes in it is a line, so "a\n" gives one line and empty text none.
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// The scanner looks for line ends a block of bytes at a time: terminators on either side of
// every block boundary, a "\r\n" split by one, lines longer than a block and runs of
// terminators split as a byte-by-byte reading does.
TEST(LineScanner, SplitsAcrossItsBlocksAsByteByByte) {
    std::vector<std::string> texts;
    for (std::size_t at = 60; at <= 130; ++at)
        for (const char* ending : {"\n", "\r", "\r\n", "\n\r", "\r\r\n"})
            for (const char* tail : {"", "z", "\n", "after\n\nlast"})
                texts.push_back(std::string(at, 'x') + ending + tail);
    // Each of the 200 returns is followed by another return and stands alone; the two pairs come
    // after them, which makes 300 + 200 + 2 = 502 lines.
    texts.push_back(std::string(300, '\n') + std::string(200, '\r') + "\r\n\r\n");
    std::string mixed;
    for (int i = 0; i < 500; ++i)
        mixed += std::string(static_cast<std::size_t>(i % 70), 'a') + (i % 3 ? "\n" : "\r\n");
    texts.push_back(mixed);
    for (const std::string& text : texts) {
        EXPECT_EQ(splitLines(text), linesByteByByte(text)) << text.size();
        LineScanner scanner(text);
        std::size_t handed = 0;
        // An empty line is still a filled optional, so the loop ends only after three lines or at
        // the end of the text. In the second case handed equals the number of lines and the rest
        // must split into nothing.
        while (scanner.next())
            if (++handed == 3) break;
        // What is left reads as the rest of the lines.
        const auto all = linesByteByByte(text);
        EXPECT_EQ(
            splitLines(scanner.rest()),
            std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(handed), all.end()))
            << text.size();
    }
}

TEST(JoinLines, EndsEveryLineAndSplitsBack) {
    EXPECT_EQ(joinLines({}), "");
    EXPECT_EQ(joinLines({"", "a", ""}), "\na\n\n");
    const std::vector<std::string> lines{"", "é", "x y", ""};
    EXPECT_EQ(splitLines(joinLines(lines)), lines);
}

TEST(AsSingleLine, TurnsEachBreakIntoOneBlank) {
    // Both bytes of "\r\n" become a blank, which leaves two between a and b and keeps the text's
    // length.
    EXPECT_EQ(asSingleLine("a\r\nb\nc\rd"), "a  b c d");
    EXPECT_EQ(asSingleLine("plain"), "plain");
}

} // namespace
} // namespace plaintext
