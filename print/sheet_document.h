#pragma once

// The printed sheet as a document: what a character's paper sheet says, in order, as plain
// blocks of text (a title, key-value rows, tables, monitor boxes, paragraphs). Building it is
// pure and needs no Qt, so every caption and every field can be checked without drawing; the
// PDF writer (pdf_export.h) only lays these blocks out on pages.

#include "storage/character_file.h"
#include "storage/roll_history_file.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace print {

// One movement of karma or cash, for the ledger appendix. Amounts are signed: what the line
// moved, then the balances it left.
struct LedgerLine {
    std::string date;
    std::string what;
    std::int64_t karma = 0;
    std::int64_t cash = 0;
    std::int64_t karmaAfter = 0;
    std::int64_t cashAfter = 0;
    std::string reason;
};

struct PrintedCharacter {
    std::string name;                       // the character's name (its file stem)
    storage::CharacterFile file;            // general data, tables, the ten lists, vehicle, matrix
    std::array<std::vector<int>, 3> marks;  // marked boxes of the physical, stun, matrix monitors
    std::vector<storage::RollRecord> rolls; // newest first; printed only when asked
    std::vector<LedgerLine> ledger;         // printed as an appendix when it has lines
};

struct PrintOptions {
    enum class Paper { A4, Letter };
    Paper paper = Paper::A4;
    std::string fontName = "fuente2"; // "fuente1" serif, "fuente2" sans, "fuente3" mono
    bool includeRolls = false;
};

// --- The document model ----------------------------------------------------------------------

// The character's name and the line under it.
struct TitleBlock {
    std::string name;
    std::string subtitle; // "Role · Metatype · Magic", the parts that are not empty
};

struct KeyValueBlock {
    struct Row {
        std::string key;
        std::string value;
    };
    std::string heading;
    std::vector<Row> rows;
    int perLine = 1; // pairs side by side on one printed line, for short values
};

// A table whose header row is repeated on every page it runs over. Column widths are relative
// weights; a row is never split over two pages unless it alone is taller than a page.
struct TableBlock {
    std::string heading;
    std::vector<std::string> columns;
    std::vector<int> weights;                   // one per column
    std::vector<std::vector<std::string>> rows; // each as wide as `columns`
    std::string emptyText;                      // printed instead of the table when no rows
};

// The three condition monitors: each a row of boxes, some of them marked.
struct MonitorBlock {
    struct Monitor {
        std::string caption;
        int boxes = 0;            // how many boxes the monitor has (0: not sized)
        std::vector<bool> marked; // one per box
        std::string summary;      // "2 of 11 marked · wound penalty -1 die"
    };
    std::string heading;
    std::vector<Monitor> monitors;
};

// A captioned text that may run over pages line by line, under a section heading when it opens
// a section.
struct ParagraphBlock {
    std::string heading; // empty when the paragraph continues the section above
    std::string caption;
    std::string text;
};

// What follows starts on a new page (the ledger appendix).
struct PageBreakBlock {};

using Block = std::variant<TitleBlock, KeyValueBlock, TableBlock, MonitorBlock, ParagraphBlock,
                           PageBreakBlock>;

struct SheetDocument {
    std::string name; // the character's, for the page footers
    std::vector<Block> blocks;
};

// Texts longer than this are printed up to it, followed by how much is left out: a sheet is a few
// pages, and a field of megabytes (a file may hold one) would otherwise make thousands.
inline constexpr std::size_t kPrintedTextLimit = 20'000; // bytes of UTF-8

SheetDocument buildSheetDocument(const PrintedCharacter& character, const PrintOptions& options);

// --- The rules the sheet prints (shared with the screen) -------------------------------------

// The caption of attribute row `row` ("Body" ... "Armor"); rows past the table's 21 are "Row N".
std::string attributeCaption(std::size_t row);

// The attribute an augmentation or a piece of gear names by its code "0" to "8" ("" for "0");
// any other text is shown as it is.
std::string attributeCodeText(const std::string& code);

// Boxes of a monitor sized by value v: 8 + v / 2 rounded up, held to the boxes a monitor has.
int monitorBoxes(std::int32_t v);

// An initiative's dice: "2D6".
std::string diceText(std::int32_t count, std::int32_t sides);

} // namespace print
