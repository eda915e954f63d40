#pragma once

// Reading back the PDFs the tests write, with poppler's command-line tools (pdftotext, pdfinfo,
// pdffonts, from the Debian package poppler-utils).

#include <filesystem>
#include <string>
#include <vector>

namespace print::test_support {

// The standard output of a command line; empty when it could not run.
std::string runCommand(const std::string& commandLine);

// The text of a PDF, of one page when `page` is positive: in the order it was drawn (so a table
// row reads as one line, its cells in order), or with `layout` as the columns stand on the page.
std::string pdfText(const std::filesystem::path& pdf, int page = 0, bool layout = false);

struct PdfInfo {
    int pages = 0;
    double width = 0; // points
    double height = 0;
};
PdfInfo pdfInfo(const std::filesystem::path& pdf);

// Where each word of a PDF stands: its page (from 1) and its box, in points from the page's top
// left corner, with the page's size.
struct WordBox {
    int page = 0;
    double left = 0, top = 0, right = 0, bottom = 0;
    double pageWidth = 0, pageHeight = 0;
};
std::vector<WordBox> wordBoxes(const std::filesystem::path& pdf);

// The names of the fonts embedded in a PDF, one per line, as pdffonts lists them.
std::string pdfFonts(const std::filesystem::path& pdf);

// The text's words in order: every run of blanks and line breaks is one separator.
std::vector<std::string> words(const std::string& text);

// Whether the words of `phrase` stand one after another in `text`.
bool containsPhrase(const std::string& text, const std::string& phrase);

} // namespace print::test_support
