// The printed sheet as a PDF, read back with poppler's tools: every field is text on the page,
// long texts wrap whole, table rows stay on one page, pages are numbered, and the file is
// written whole or not at all. No test makes a QGuiApplication: the writer starts its own.
#include "print/gui_application.h"
#include "print/pdf_export.h"
#include "print/sheet_pages.h"
#include "tests/print/pdf_tools.h"
#include "tests/print/sample_sheet.h"
#include "tests/storage/temp_dir.h"
#include "ui/qt/fonts.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace {

using print::test_support::containsPhrase;
using print::test_support::pdfInfo;
using print::test_support::pdfText;
using print::test_support::sampleSheet;
using storage::test_support::TempDir;

// Blanks, line breaks and hyphens taken out, so that a text wrapped over lines (pdftotext joins
// a word broken after a hyphen) still reads as one.
std::string squeezed(const std::string& text) {
    std::string out;
    // The cast matters for UTF-8 text: a byte above 127 may be a negative char, and std::isspace
    // is undefined for negative values other than EOF. "Vale-Okonkwo, Copper" comes out as
    // "ValeOkonkwo,Copper".
    for (const char c : text)
        if (!std::isspace(static_cast<unsigned char>(c)) && c != '-') out += c;
    return out;
}

// Skips leading empty lines, so that a page's heading is found wherever the text starts; gives an
// empty string when there is no text at all. A line of blanks alone counts as text.
std::string firstLine(const std::string& text) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) return line;
    return "";
}

// A snapshot of the paths under a folder, at every depth, for comparing before and after a write.
// It holds names only: a file whose contents changed, or a folder turned into a file of the same
// name, compares equal.
std::set<std::filesystem::path> everythingIn(const std::filesystem::path& dir) {
    std::set<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
        found.insert(entry.path());
    return found;
}

// Gives each test its own folder and one way to write into it. The target has a fixed name, so a
// second write() in the same test replaces the first PDF: read a file back before writing the next
// one.
class PrintedPdf : public ::testing::Test {
  protected:
    std::filesystem::path write(const std::vector<print::PrintedCharacter>& characters,
                                const print::PrintOptions& options = {}) {
        const auto target = dir / "sheets.pdf";
        const storage::WriteResult written = print::writeSheetsPdf(target, characters, options);
        // An EXPECT and not an ASSERT, because gtest's fatal assertions need a function returning
        // void. After a failed write the path is still returned, and the checks on the text read
        // from it fail as well.
        EXPECT_TRUE(written.ok) << written.error;
        return target;
    }

    TempDir dir;
};

TEST_F(PrintedPdf, HoldsEveryFieldOfTheCharacter) {
    print::PrintOptions options;
    // Without the rolls the two rows about dice at the end of the phrases, "Lockwork chain sixes 9
    // 4 1 2" and "Initiative initiative 1 14", have nothing to match.
    options.includeRolls = true;
    // pdfText reads in drawing order here, so the cells of a row come out side by side. The
    // phrases also pin how stored values are shown: the skill flags "True", "False" must read "Yes
    // No", and the ledger's 700 must read "+700".
    const std::string text = pdfText(write({sampleSheet()}, options));
    // Each phrase is one printed row: a field in the wrong column or missing breaks it.
    const char* const phrases[] = {
        "Tamsin Vale",
        "Courier: carries sealed letters across the river wards \u00b7 Lowland Human \u00b7 "
        "Channeler: 3 Magic",
        "Real name Tamsin Orla Vale Age 29",
        "Metatype Lowland Human Magic Channeler: 3 Magic",
        "Cash 4150 Debt 275",
        "Body 5 6 Karma 4 5",
        "Willpower 4 4 Recall 4 5",
        "Intuition 8 9 Movement 10 12",
        "Luck 3 4 Armor 8 9",
        "Initiative 6 7 1D6",
        "Matrix initiative 7 8 2D6",
        "Spirit initiative 8 9 3D8",
        "Physical",
        "4 of 11 marked \u00b7 wound penalty -1 die",
        "Stun",
        "0 of 10 marked \u00b7 no wound penalty",
        "1 of 11 marked \u00b7 no wound penalty",
        "Notes Bruised ribs",
        "Device rating 6",
        "Lockwork 4 9 Yes No",
        "Rooftop Running 3 7 No Yes",
        "Night Owl Positive Sees well by lamplight",
        "Stubborn Streak Negative Never backs down",
        "Marla Fenwick Ferrywoman 3",
        "Copper Lantern Pistol 6P -1 8 9 11 13 12c",
        "Walking Cane 4S 10 8",
        "Quilted Longcoat 9 Rain-proofed",
        "Kindle Lamp Utility, instant 7 5 3 2",
        "Glasswire Reflexes 2 Reaction 0.5 Hums when cold",
        "Lucky Pocketwatch 1 Charisma",
        "Dodge the Tram 5 4 1 0 Physical",
        "Vehicle Rust Moth Scooter Handling 3",
        "Speed 40 Body 6",
        "Armor 2 Sensor 1",
        "Device Pocket Slate Rating 3",
        "Attack 2 Sleaze 4",
        "Data proc. 5 Firewall 6",
        "Appearance Grey coat, copper rings",
        "Role Courier: carries sealed letters across the river wards",
        "Notes Owes a favour to the ferryman",
        "Lockwork chain sixes 9 4 1 2",
        "Initiative initiative 1 14",
        "2025-03-02 Quilted Longcoat 0 -350 12 3800 Bought for winter",
        "2025-03-09 Courier run +3 +700 15 4500 Paid by the harbour office",
    };
    for (const char* phrase : phrases)
        EXPECT_TRUE(containsPhrase(text, phrase)) << "missing: " << phrase;
}

// Takes the expected headings and captions from buildSheetDocument, the same model the sheet is
// described by, instead of a list kept here. Both calls must get the same character and options,
// or tables would be looked for that the PDF was never asked to hold.
TEST_F(PrintedPdf, EveryTableHasItsHeadingAndColumnCaptions) {
    print::PrintOptions options;
    options.includeRolls = true;
    const auto character = sampleSheet();
    const std::string text = squeezed(pdfText(write({character}, options)));
    std::size_t tables = 0;
    for (const auto& block : print::buildSheetDocument(character, options).blocks) {
        const auto* table = std::get_if<print::TableBlock>(&block);
        if (!table) continue;
        ++tables;
        // A caption may wrap inside its cell, so heading and captions are joined and squeezed
        // before the search. A table headed "Qualities" with the columns Name, Kind and Notes is
        // looked for as "QualitiesNameKindNotes", which also fixes the order of the columns.
        std::string header = table->heading;
        for (const std::string& column : table->columns)
            header += column;
        EXPECT_NE(text.find(squeezed(header)), std::string::npos) << table->heading;
    }
    // Guards the loop above, which would pass without checking anything if no block were a table.
    // Adding or removing a table of the sheet means changing this count.
    EXPECT_EQ(tables, 14u);
}

// Three texts of 40 characters meet different limits: the title has the room to stay on one line,
// the second can break at blanks or its hyphen, and the third has neither, so it must be broken
// inside the word.
TEST_F(PrintedPdf, LongNamesWrapWholeEvenInANarrowColumn) {
    const std::string longName = "Tamsin Vale-Okonkwo, Copper Lantern Ward";
    const std::string inAColumn = "Ferry Lane 9, Vale-Okonkwo Copper Market";
    const std::string unbroken = "Quicksilverthreadneedlecopperlanternwick";
    for (const std::string* forty : {&longName, &inAColumn, &unbroken})
        ASSERT_EQ(forty->size(), 40u) << *forty;
    auto character = sampleSheet();
    character.name = longName;
    // The ammo column is among the narrowest of the sheet: both texts must be broken to fit.
    character.file.listaWeaponRange[0][7] = inAColumn;
    character.file.listaWeaponRange.push_back(
        {"Tin Whistle", "1S", "0", "1", "2", "3", "4", unbroken});
    const auto pdf = write({character});
    EXPECT_EQ(firstLine(pdfText(pdf, 1)), longName) << "the title, whole on its line";
    // The layout mode keeps what stands side by side on one line, so a text found here in one
    // piece was drawn unbroken. These two checks show that wrapping happened; the squeezed search
    // below shows that nothing was lost by it.
    const std::string layout = pdfText(pdf, 0, true);
    EXPECT_EQ(layout.find(inAColumn), std::string::npos) << "not wrapped in its column";
    EXPECT_EQ(layout.find(unbroken), std::string::npos) << "not broken in its column";
    const std::string text = squeezed(pdfText(pdf));
    EXPECT_NE(text.find(squeezed(inAColumn)), std::string::npos);
    // Searched for as it is: the word has no blank or hyphen for squeezed() to take out.
    EXPECT_NE(text.find(unbroken), std::string::npos);
}

// Checks wrapText directly, without a PDF: enough lines, none too wide, and no character lost.
// Qt's fonts need a QGuiApplication, so ensureGuiApplication has to succeed before the first QFont
// is made, hence the ASSERT.
TEST(WrappedText, LinesFitTheirWidthAndKeepEveryCharacter) {
    std::string error;
    ASSERT_TRUE(print::ensureGuiApplication(error)) << error;
    // Nothing is drawn on this image. It supplies the resolution for measuring, and the same
    // device goes to the metrics and to wrapText, so that the widths of both are in the same
    // units.
    const QImage device(10, 10, QImage::Format_RGB32);
    const QFont font = print::sheetFonts(
        ui::qt::fontFamily("fuente2"))[static_cast<std::size_t>(print::FontRole::Body)];
    const QFontMetricsF metrics(font, &device);
    const struct {
        QString text;
        qreal width;
        int atLeastLines;
    } cases[] = {
        {"Quicksilverthreadneedlecopperlanternwick", metrics.horizontalAdvance("Quicksilver"), 3},
        {"Tamsin Vale-Okonkwo of the Copper Lantern", metrics.horizontalAdvance("Okonkwo of"), 4},
        {"Copper\nLantern", 1000, 2},
        {"", 50, 1},
        {"W", 0.5, 1}, // narrower than one letter: a letter a line
    };
    for (const auto& c : cases) {
        const auto lines = print::wrapText(c.text, font, c.width, device);
        // A lower bound, as the exact count depends on the font's widths. Two cases do not depend
        // on them: "Copper\nLantern" needs two lines even at width 1000, because the line break
        // counts, and an empty text still yields one line.
        EXPECT_GE(static_cast<int>(lines.size()), c.atLeastLines) << c.text.toStdString();
        QString joined;
        for (const QString& line : lines) {
            // A line of one letter may be wider than the column, since a letter cannot be split:
            // "W" at width 0.5 is such a line. The 0.01 allows for rounding in the measured
            // widths.
            if (line.size() > 1) {
                EXPECT_LE(metrics.horizontalAdvance(line), c.width + 0.01);
            }
            joined += line;
        }
        // Blanks are left out on both sides, so it does not matter whether a break keeps or drops
        // the blank it falls on. Hyphens stay in the comparison, and a line break still inside a
        // returned line makes it fail.
        QString expected = c.text;
        expected.remove(u' ').remove(u'\n');
        EXPECT_EQ(joined.remove(u' '), expected);
    }
}

TEST_F(PrintedPdf, PaperSizeAndAPageNumberOnEveryPage) {
    const struct {
        print::PrintOptions::Paper paper;
        double width, height;
    } cases[] = {{print::PrintOptions::Paper::A4, 595.28, 841.89},
                 {print::PrintOptions::Paper::Letter, 612, 792}};
    for (const auto& c : cases) {
        print::PrintOptions options;
        options.paper = c.paper;
        options.includeRolls = true;
        const auto pdf = write({sampleSheet()}, options);
        const auto info = pdfInfo(pdf);
        // Sizes are in points, 72 to the inch: Letter is 8.5 by 11 inches, so 612 by 792, and A4
        // is 210 by 297 mm, so about 595.28 by 841.89. Half a point is allowed for rounding to
        // whole points.
        EXPECT_NEAR(info.width, c.width, 0.5);
        EXPECT_NEAR(info.height, c.height, 0.5);
        ASSERT_GE(info.pages, 2); // the ledger is an appendix on a page of its own
        EXPECT_EQ(firstLine(pdfText(pdf, info.pages)), "Ledger");
        // The total in the footer is compared with poppler's own count of pages, so a footer
        // numbered before the last page was known, or restarted on the appendix, would fail.
        for (int p = 1; p <= info.pages; ++p)
            EXPECT_TRUE(containsPhrase(pdfText(pdf, p), "Page " + std::to_string(p) + " of " +
                                                            std::to_string(info.pages)))
                << "page " << p;
    }
}

// Marks both ends of each row with words of its own, "Qfirst" in the first column and "Qlast" at
// the end of the notes, then notes the page each one is found on. A row is whole when both pages
// are the same.
TEST_F(PrintedPdf, ALongListBreaksBetweenRowsAndRepeatsItsHeader) {
    auto character = sampleSheet();
    character.file.listaCualidades.clear();
    const std::string filler = " a quality that takes more than one line of the notes column";
    for (int i = 0; i < 70; ++i) {
        // Row heights vary in a cycle of four, so that page ends meet rows of different heights.
        // Row 6 gets "Qnote6", the filler twice (6 % 4 = 2) and "Qlast6"; row 8 gets no filler.
        std::string notes = "Qnote" + std::to_string(i);
        for (int k = 0; k < i % 4; ++k)
            notes += filler;
        character.file.listaCualidades.push_back(
            {"Qfirst" + std::to_string(i), "Positive", notes + " Qlast" + std::to_string(i)});
    }
    const auto pdf = write({character});
    const int pages = pdfInfo(pdf).pages;
    // Pages count from 1, so 0 means that the word was never seen. That is checked first below,
    // since a row missing altogether would have 0 in both lists and pass as unsplit.
    std::vector<int> firstOn(70, 0), lastOn(70, 0);
    int pagesWithRows = 0;
    for (int p = 1; p <= pages; ++p) {
        // Whole words are compared, not parts of the text: a plain search for "Qfirst1" would also
        // hit "Qfirst10" to "Qfirst19" and record the wrong page.
        const auto pageWords = print::test_support::words(pdfText(pdf, p));
        bool rowsHere = false;
        for (int i = 0; i < 70; ++i) {
            auto on = [&](const std::string& w) {
                return std::find(pageWords.begin(), pageWords.end(), w) != pageWords.end();
            };
            if (on("Qfirst" + std::to_string(i))) firstOn[static_cast<std::size_t>(i)] = p;
            if (on("Qlast" + std::to_string(i))) lastOn[static_cast<std::size_t>(i)] = p;
            rowsHere = rowsHere || on("Qfirst" + std::to_string(i));
        }
        if (!rowsHere) continue;
        ++pagesWithRows;
        // Only pages after the first one with rows must say "continued" and repeat the captions;
        // the first carries the table's ordinary heading.
        if (pagesWithRows > 1) {
            EXPECT_TRUE(containsPhrase(pdfText(pdf, p), "Qualities, continued Name Kind Notes"))
                << "page " << p;
        }
    }
    // The list has to have been broken at least once, or the checks on repeated headers and split
    // rows would have had nothing to test.
    EXPECT_GE(pagesWithRows, 2);
    for (std::size_t i = 0; i < 70; ++i) {
        EXPECT_NE(firstOn[i], 0) << "row " << i;
        EXPECT_EQ(firstOn[i], lastOn[i]) << "row " << i << " split over pages";
    }
}

TEST_F(PrintedPdf, EachCharacterStartsOnAPageOfItsOwn) {
    const std::vector<std::string> names = {"Tamsin Vale", "Orrin Gale", "Wren Ashby"};
    std::vector<print::PrintedCharacter> characters;
    // The copies differ only in their title, so all three keep the sample's real name, "Tamsin
    // Orla Vale". It does not upset the search for "Tamsin Vale" on the others' pages, because
    // containsPhrase wants the words next to each other.
    for (const std::string& name : names) {
        auto c = sampleSheet();
        c.name = name;
        c.ledger.clear();
        characters.push_back(c);
    }
    const auto pdf = write(characters);
    const int pages = pdfInfo(pdf).pages;
    std::vector<int> startsOn;
    for (int p = 1; p <= pages; ++p) {
        const std::string text = pdfText(pdf, p);
        // A page opens a character when its first line is exactly one of the names. Pages that go
        // on with a sheet begin otherwise and are skipped, so a sheet may take several pages.
        const auto name = std::find(names.begin(), names.end(), firstLine(text));
        if (name == names.end()) continue;
        startsOn.push_back(p);
        // The page is that character's: no other name is on it.
        for (const std::string& other : names)
            if (other != *name) {
                EXPECT_FALSE(containsPhrase(text, other)) << "page " << p;
            }
    }
    // Must stop the test on failure: the lines below index startsOn by the position of each name.
    // A name that shared a page with an earlier character would leave the list short.
    ASSERT_EQ(startsOn.size(), names.size());
    EXPECT_EQ(startsOn[0], 1);
    for (std::size_t k = 0; k < names.size(); ++k)
        EXPECT_EQ(firstLine(pdfText(pdf, startsOn[k])), names[k]);
    EXPECT_LT(startsOn[1], startsOn[2]);
}

// Checks that fontName decides the embedded family, and that an unknown name ends with the same
// family as "fuente2". The file is read back through the table that pdffonts prints.
TEST_F(PrintedPdf, TheChosenFontIsTheOneEmbedded) {
    const struct {
        std::string fontName;
        std::string family;
    } cases[] = {{"fuente1", "DejaVuSerif"},
                 {"fuente2", "DejaVuSans"},
                 {"fuente3", "DejaVuSansMono"},
                 {"unknown", "DejaVuSans"}};
    for (const auto& c : cases) {
        print::PrintOptions options;
        options.fontName = c.fontName;
        std::istringstream table(print::test_support::pdfFonts(write({sampleSheet()}, options)));
        std::set<std::string> families;
        std::string line;
        std::getline(table, line); // the column captions
        std::getline(table, line); // the rule under them
        // The first word of each row is the font's name; the getline at the end of the body drops
        // the other columns. If pdffonts printed nothing, the set stays empty and the comparison
        // fails.
        while (table >> line) {
            const auto plus = line.find('+'); // a subset's prefix
            if (plus != std::string::npos) line.erase(0, plus + 1);
            // "ABCDEF+DejaVuSans-Bold" has lost its prefix by now and is cut at the hyphen to
            // "DejaVuSans". The set thus merges the weights of one family, and a second family in
            // the file would show as a second entry.
            families.insert(line.substr(0, line.find('-')));
            std::getline(table, line);
        }
        EXPECT_EQ(families, std::set<std::string>{c.family}) << c.fontName;
    }
}

// Three failures of different kinds: the parent folder is missing, the target is itself a folder,
// and the target is fine but there is nobody to print. Each must report a text and a nonzero
// errorNumber, including the last.
TEST(PrintedPdfTarget, AnUnwritableTargetIsAnErrorAndLeavesNothingBehind) {
    TempDir dir;
    std::filesystem::create_directory(dir / "folder");
    const struct {
        const char* what;
        std::filesystem::path target;
        std::size_t characters;
    } cases[] = {
        {"a missing folder", dir / "absent" / "sheet.pdf", 1},
        {"a folder", dir / "folder", 1},
        {"no character", dir / "sheet.pdf", 0},
    };
    for (const auto& c : cases) {
        // Taken anew for each case, so that a temporary file left beside the target shows up as
        // well as a target half written.
        const auto before = everythingIn(dir.path());
        const auto written = print::writeSheetsPdf(
            c.target, std::vector<print::PrintedCharacter>(c.characters, sampleSheet()), {});
        EXPECT_FALSE(written.ok) << c.what;
        EXPECT_FALSE(written.error.empty()) << c.what;
        EXPECT_NE(written.errorNumber, 0) << c.what;
        EXPECT_EQ(everythingIn(dir.path()), before) << c.what;
    }
    // The snapshots compare paths only and would not notice the folder being replaced by a file of
    // the same name.
    EXPECT_TRUE(std::filesystem::is_directory(dir / "folder"));
}

TEST_F(PrintedPdf, AnExistingFileIsReplacedWhole) {
    const auto target = dir / "sheets.pdf";
    {
        std::ofstream old(target, std::ios::binary);
        // Three MiB of one letter (3 << 20 bytes): writing over them in place without cutting the
        // file would leave a run of x behind the new PDF. The block closes the stream first, so
        // the bytes are on disk before write() runs.
        old << std::string(3 << 20, 'x');
    }
    const auto pdf = write({sampleSheet()});
    ASSERT_EQ(pdf, target);
    std::ifstream in(target, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(bytes.rfind("%PDF-", 0), 0u);
    EXPECT_EQ(bytes.find("xxxxxxxx"), std::string::npos);
    // The end marker must lie in the last 16 bytes. For a shorter file the subtraction wraps round
    // to a huge position, find gives npos, and the check fails as it should.
    EXPECT_NE(bytes.find("%%EOF", bytes.size() - 16), std::string::npos);
    EXPECT_GE(pdfInfo(target).pages, 1);
    // Nothing but the target is in the folder: a file used on the way to replacing it must be
    // gone.
    EXPECT_EQ(everythingIn(dir.path()), std::set<std::filesystem::path>{target});
}

TEST_F(PrintedPdf, HugeAndBrokenDataIsWrappedAndPaginated) {
    print::PrintedCharacter character;
    // With its four control characters the name is 30,004 long. The notice expected below counts
    // 10,004 left out, so 20,000 are printed and the control characters are part of the count; for
    // the 200,000 letter texts 180,000 are left out.
    character.name = std::string(30000, 'W') + "\t\r\n\x01";
    character.file.personajeLista = std::vector<std::string>(3, std::string(200000, 'q'));
    character.file.puntosAtributos.clear();
    // Rows shorter than the table: one with no field, one with a single oversized field, and one
    // with two. The last must still print as "Lockwork 4", without its missing fields.
    character.file.listaSkills = {{}, {std::string(60000, 'k')}, {"Lockwork", "4"}};
    character.file.listaContactos = {{"Marla Fenwick"}};
    // Box numbers far outside a monitor, one of them negative. The writer has to get through them
    // and still number its last page.
    character.marks = {{{-7, 100000}, {}, {3}}};
    const auto pdf = write({character});
    const int pages = pdfInfo(pdf).pages;
    EXPECT_GT(pages, 3);
    const std::string text = pdfText(pdf);
    EXPECT_TRUE(containsPhrase(text, "Lockwork 4"));
    EXPECT_TRUE(containsPhrase(text, "[180000 more characters not printed]"));
    // The name's 20,000 letters run over pages of their own, and no word is off its page.
    EXPECT_TRUE(containsPhrase(text, "[10004 more characters not printed]"));
    const auto boxes = print::test_support::wordBoxes(pdf);
    // The loop below would pass with no boxes at all, for example if pdftotext failed.
    ASSERT_FALSE(boxes.empty());
    for (const auto& w : boxes) {
        EXPECT_TRUE(w.left >= 0 && w.top >= 0 && w.right <= w.pageWidth && w.bottom <= w.pageHeight)
            << "page " << w.page << " at " << w.left << ", " << w.top;
    }
    EXPECT_TRUE(containsPhrase(text, "Marla Fenwick"));
    EXPECT_TRUE(
        containsPhrase(text, "Page " + std::to_string(pages) + " of " + std::to_string(pages)));
}

} // namespace
