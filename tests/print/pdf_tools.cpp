/*
 * Runs poppler's command-line programs on a PDF and turns what they print into values the tests
 * can compare. Each reader builds a command line with the path quoted, passes it to runCommand and
 * parses the text that comes back. The programs' error output is thrown away and no exit status is
 * kept, so a failed program looks like a PDF with no text, no pages and no boxes. Tests should
 * therefore check for something present before they check that something is absent.
 */
#include "tests/print/pdf_tools.h"

#include <array>
#include <cstdio>
#include <sstream>

namespace print::test_support {

namespace {

// Quotes a path for the shell. Nothing is special between single quotes except the quote itself,
// which is written by closing, escaping and reopening: O'Neil.pdf becomes 'O'\''Neil.pdf'.
std::string quoted(const std::filesystem::path& path) {
    std::string q = "'";
    for (const char c : path.string())
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

} // namespace

std::string runCommand(const std::string& commandLine) {
    std::string out;
    FILE* pipe = ::popen(commandLine.c_str(), "r");
    if (!pipe) return out;
    std::array<char, 4096> chunk;
    std::size_t n;
    while ((n = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0)
        out.append(chunk.data(), n);
    ::pclose(pipe);
    return out;
}

std::string pdfText(const std::filesystem::path& pdf, int page, bool layout) {
    std::string command = "pdftotext -enc UTF-8";
    command += layout ? " -layout" : " -raw";
    // The same number as first and last page selects just that page; zero or less leaves the whole
    // document.
    if (page > 0) command += " -f " + std::to_string(page) + " -l " + std::to_string(page);
    return runCommand(command + " " + quoted(pdf) + " - 2>/dev/null");
}

PdfInfo pdfInfo(const std::filesystem::path& pdf) {
    PdfInfo info;
    std::istringstream lines(runCommand("pdfinfo " + quoted(pdf) + " 2>/dev/null"));
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("Pages:", 0) == 0) {
            info.pages = std::stoi(line.substr(6));
        } else if (line.rfind("Page size:", 0) == 0) {
            // After "Page size:" comes text like "595.28 x 841.89 pts"; `by` takes up the x
            // between the two numbers.
            std::istringstream size(line.substr(10));
            std::string by;
            size >> info.width >> by >> info.height;
        }
    }
    return info;
}

namespace {

// The 3 stands for the blank, the equals sign and the opening quote around the name. The blank
// also keeps a name from matching the end of a longer one. A missing attribute gives 0.
double attribute(const std::string& line, const std::string& name) {
    const auto at = line.find(" " + name + "=\"");
    return at == std::string::npos ? 0 : std::stod(line.substr(at + name.size() + 3));
}

} // namespace

std::vector<WordBox> wordBoxes(const std::filesystem::path& pdf) {
    std::vector<WordBox> boxes;
    std::istringstream lines(runCommand("pdftotext -bbox " + quoted(pdf) + " - 2>/dev/null"));
    int page = 0;
    double width = 0, height = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.find("<page ") != std::string::npos) {
            ++page;
            // A word's tag does not carry the page size, so the last page tag's size is kept for
            // the words that follow it.
            width = attribute(line, "width");
            height = attribute(line, "height");
        } else if (line.find("<word ") != std::string::npos) {
            boxes.push_back({page, attribute(line, "xMin"), attribute(line, "yMin"),
                             attribute(line, "xMax"), attribute(line, "yMax"), width, height});
        }
    }
    return boxes;
}

std::string pdfFonts(const std::filesystem::path& pdf) {
    return runCommand("pdffonts " + quoted(pdf) + " 2>/dev/null");
}

std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

// Compares whole words, upper and lower case apart: "Lockwork 4" is not found in "Lockwork 49".
// Line and page breaks are only separators, so a phrase may run across them. A phrase without
// words is never found.
bool containsPhrase(const std::string& text, const std::string& phrase) {
    const auto haystack = words(text);
    const auto needle = words(phrase);
    if (needle.empty() || needle.size() > haystack.size()) return false;
    for (std::size_t i = 0; i + needle.size() <= haystack.size(); ++i) {
        std::size_t k = 0;
        while (k < needle.size() && haystack[i + k] == needle[k])
            ++k;
        if (k == needle.size()) return true;
    }
    return false;
}

} // namespace print::test_support
