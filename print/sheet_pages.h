#pragma once

// Laying sheet documents out on pages, then painting the pages. Layout comes first and whole,
// so that every page's footer can say "Page 2 of 5": the pages are lists of drawing operations
// (text lines, rules, monitor boxes) in the paint device's own units.

#include "print/sheet_document.h"

#include <QFont>
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <array>
#include <variant>
#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace print {

enum class FontRole { Title, Subtitle, Heading, Body, Bold, Header, Small, Count };

struct TextOp {
    QPointF baseline;
    QString text;
    FontRole role;
};
struct RuleOp {
    QLineF line;
    qreal width;
    bool strong; // black; a light rule is grey
};
struct BoxOp {
    QRectF rect;
    bool marked;
};
using PageOp = std::variant<TextOp, RuleOp, BoxOp>;

struct Page {
    QString footerName; // the character whose sheet the page belongs to
    std::vector<PageOp> ops;
};

// The fonts of each role in one family, at their point sizes.
std::array<QFont, static_cast<std::size_t>(FontRole::Count)> sheetFonts(const QString& family);

// Breaks `text` into lines no wider than `width` (device units) in `font` as measured on
// `device`: at word boundaries, or inside a word that alone is wider than the line. Line feeds
// start new lines; every character of the text is on some line (breaking blanks aside), and an
// empty text is one empty line.
std::vector<QString> wrapText(const QString& text, const QFont& font, qreal width,
                              const QPaintDevice& device);

// The pages of all documents, each document from a new page. `device` gives the page size and
// the units; it is only measured, not painted on.
std::vector<Page> layOutSheets(const std::vector<SheetDocument>& documents, const QString& family,
                               QPagedPaintDevice& device);

// Paints the pages on `device` (a new page before each but the first), each with its footer.
// False when the painter could not start on the device.
bool paintPages(const std::vector<Page>& pages, const QString& family, QPagedPaintDevice& device);

} // namespace print
