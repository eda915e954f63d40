/*
 * Turns sheet documents into pages of drawing operations, then paints those pages on a paged
 * device. The layout walks a document's blocks in order, each kind handled by its own place()
 * overload, and moves one cursor, y_, down the current page. Rows are wrapped and measured before
 * they are drawn, so a page break can be taken while nothing of the row is on the old page.
 * Painting starts from the finished list, whose length gives the footer its total. Both passes
 * build their fonts with sheetFonts and take their unit from the device's logical resolution, so
 * they need the same family and a device of the same size and resolution.
 */
#include "print/sheet_pages.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <functional>
#include <numeric>

namespace print {

namespace {

// Sizes in points; the layout converts them to the device's units.
constexpr qreal kMarginSide = 42;
constexpr qreal kMarginTop = 40;
// Must stay larger than kFooterFromBottom: with 50 and 26 the footer's baseline lies 24 points
// below the lowest point the text may reach, which leaves room for the footer's own line and the
// rule above it.
constexpr qreal kMarginBottom = 50; // the footer sits inside it
constexpr qreal kFooterFromBottom = 26;
constexpr qreal kSectionGap = 14;    // above a section heading
constexpr qreal kHeadingRuleGap = 3; // between a heading's text and its rule
constexpr qreal kAfterHeading = 5;   // between a heading's rule and what it heads
constexpr qreal kCellPadX = 4;
constexpr qreal kCellPadY = 2.6;
// The share of the text width that captions take, in key-value rows and before monitor boxes, so
// that values and boxes start on one vertical line down the page.
constexpr qreal kCaptionShare = 0.2;
constexpr qreal kBox = 13; // a monitor box's side
constexpr qreal kBoxGap = 3;
constexpr qreal kBoxGroupGap = 5; // extra, after every third box: three marks are a die
constexpr qreal kMonitorGap = 7;
constexpr qreal kThinRule = 0.4;
constexpr qreal kStrongRule = 0.9;

// Indexed by FontRole, so the order here must follow the enumerators. A role added there without a
// size here would get 0, since the array's length comes from Count and missing entries are zero.
constexpr std::array<qreal, static_cast<std::size_t>(FontRole::Count)> kPointSizes = {
    20,   // Title
    10.5, // Subtitle
    12,   // Heading
    9,    // Body
    9,    // Bold
    8,    // Header
    8,    // Small
};

std::size_t index(FontRole role) {
    return static_cast<std::size_t>(role);
}

// Control characters other than line feeds are not text a page can show: each becomes a blank,
// and every kind of line break one line feed.
QString printable(const std::string& text) {
    QString s = QString::fromStdString(text);
    // The pair has to go first: the loop below turns a lone carriage return into a line feed, so
    // "\r\n" would otherwise end up as two line breaks.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (QChar& c : s) {
        // One character replaces one character, so the length does not change while the loop runs.
        // A tab falls under the control characters and becomes a single blank.
        if (c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u'\n';
        else if (c != u'\n' && (c.unicode() < 0x20 || c.unicode() == 0x7f))
            c = u' ';
    }
    return s;
}

QString withoutTrailingBlanks(QString s) {
    qsizetype end = s.size();
    while (end > 0 && s.at(end - 1).isSpace())
        --end;
    s.truncate(end);
    return s;
}

// Holds the state of one layout run. The drawing helpers append to pages_.back(), so startPage
// must have run before them; addDocument sees to that. Coordinates are in device units, and pt()
// converts the point sizes above.
class Layouter {
  public:
    // A point is 1/72 inch, so unit_ is the number of device units in a point: at 1200 dpi it is
    // 16.67, and the side margin of 42 points becomes 700 units. Line heights and ascents are
    // measured against the device too, so they come out in the same units.
    Layouter(const QString& family, QPagedPaintDevice& device)
        : device_(device), fonts_(sheetFonts(family)), unit_(device.logicalDpiY() / 72.0) {
        left_ = pt(kMarginSide);
        right_ = device.width() - pt(kMarginSide);
        top_ = pt(kMarginTop);
        bottom_ = device.height() - pt(kMarginBottom);
        for (std::size_t i = 0; i < fonts_.size(); ++i) {
            const QFontMetricsF metrics(fonts_[i], &device_);
            lineHeight_[i] = metrics.lineSpacing();
            ascent_[i] = metrics.ascent();
        }
    }

    void addDocument(const SheetDocument& doc) {
        // Set before startPage, which copies the name into the new page; in the other order the
        // first page would carry the previous document's name in its footer.
        name_ = printable(doc.name);
        startPage();
        for (const Block& block : doc.blocks)
            std::visit([this](const auto& b) { place(b); }, block);
    }

    // Moves the pages out, so it is to be called once, after the last addDocument.
    std::vector<Page> takePages() { return std::move(pages_); }

  private:
    qreal pt(qreal points) const { return points * unit_; }
    qreal width() const { return right_ - left_; }
    qreal lineHeight(FontRole r) const { return lineHeight_[index(r)]; }
    // Guards the page breaks below: something too tall for any page would otherwise leave an empty
    // page behind before being placed.
    bool atTop() const { return y_ <= top_; }
    // A height that ends exactly on the bottom limit still fits.
    bool fits(qreal height) const { return y_ + height <= bottom_; }

    void startPage() {
        pages_.push_back(Page{name_, {}});
        y_ = top_;
    }

    std::vector<QString> wrap(const QString& text, FontRole role, qreal w) const {
        return wrapText(text, fonts_[index(role)], w, device_);
    }

    void text(FontRole role, qreal x, qreal lineTop, const QString& s) {
        // Nothing is recorded for an empty line, but callers still advance y_ by its height, so
        // blank lines in a paragraph keep their space. The operation stores the baseline, hence
        // the ascent added to the line's top.
        if (s.isEmpty()) return;
        pages_.back().ops.push_back(TextOp{QPointF(x, lineTop + ascent_[index(role)]), s, role});
    }
    // One line of running text at the left margin, on the next page when this one is full.
    void flowLine(FontRole role, const QString& s) {
        if (!fits(lineHeight(role)) && !atTop()) startPage();
        text(role, left_, y_, s);
        y_ += lineHeight(role);
    }
    void rule(qreal y, bool strong, qreal x0, qreal x1) {
        // The width is converted to device units here, and paintPages uses it as it stands.
        pages_.back().ops.push_back(
            RuleOp{QLineF(x0, y, x1, y), pt(strong ? kStrongRule : kThinRule), strong});
    }

    // --- Section headings ---------------------------------------------------------------------

    qreal headingHeight() const {
        // Counts a single heading line, with the gap above it and the space around its rule.
        return pt(kSectionGap) + lineHeight(FontRole::Heading) + pt(kHeadingRuleGap) +
               pt(kAfterHeading);
    }

    // A heading never ends a page: it goes to the next one unless `keepWith` fits under it.
    void heading(const std::string& title, qreal keepWith) {
        // With an empty title nothing happens, not even the page break for `keepWith`; a block
        // that may lack a heading has to check for room itself.
        if (title.empty()) return;
        if (!atTop() && !fits(headingHeight() + keepWith)) startPage();
        // The gap separates a section from the one above, so it is dropped at the top of a page.
        if (!atTop()) y_ += pt(kSectionGap);
        for (const QString& line : wrap(printable(title), FontRole::Heading, width()))
            flowLine(FontRole::Heading, line);
        y_ += pt(kHeadingRuleGap);
        rule(y_, true, left_, right_);
        y_ += pt(kAfterHeading);
    }

    // --- Rows of cells: tables and key-value rows ---------------------------------------------

    struct Cell {
        qreal x = 0;
        qreal width = 0;
        FontRole role = FontRole::Body;
        std::vector<QString> lines;
    };
    // The height includes the padding above and below the lines; `header` selects the strong rule
    // under the row.
    struct Row {
        std::vector<Cell> cells;
        qreal height = 0;
        bool header = false;
    };

    Row makeRow(const std::vector<QString>& texts, const std::vector<qreal>& xs,
                const std::vector<qreal>& widths, const std::vector<FontRole>& roles,
                bool header) const {
        Row row;
        row.header = header;
        qreal tallest = 0;
        // The columns decide how many cells there are: missing texts become empty cells and
        // surplus ones are ignored. Key-value rows rely on this when the last line has fewer pairs
        // than the others.
        for (std::size_t i = 0; i < xs.size(); ++i) {
            Cell cell;
            cell.x = xs[i] + pt(kCellPadX);
            // Keeps a very narrow column at 4 points of text width, so that taking off the padding
            // cannot leave a zero or negative width.
            cell.width = std::max<qreal>(widths[i] - 2 * pt(kCellPadX), pt(4));
            cell.role = roles[i];
            cell.lines = wrap(i < texts.size() ? texts[i] : QString(), cell.role, cell.width);
            tallest = std::max(tallest, cell.lines.size() * lineHeight(cell.role));
            row.cells.push_back(std::move(cell));
        }
        // Must be computed as drawSlice computes its height, since placeRow decides by this value
        // whether the row fits before drawSlice moves y_.
        row.height = tallest + 2 * pt(kCellPadY);
        return row;
    }

    // Lines [from, to) of every cell, from the current y; returns the height drawn.
    qreal drawSlice(const Row& row, const std::vector<std::size_t>& from,
                    const std::vector<std::size_t>& to) {
        qreal tallest = 0;
        for (std::size_t c = 0; c < row.cells.size(); ++c) {
            const Cell& cell = row.cells[c];
            const qreal lh = lineHeight(cell.role);
            // Lines are counted from the start of the slice, so the continuation of a cut row
            // begins at the top of its new place. A cell that is already used up has from equal to
            // to and draws nothing.
            for (std::size_t l = from[c]; l < to[c]; ++l)
                text(cell.role, cell.x, y_ + pt(kCellPadY) + (l - from[c]) * lh, cell.lines[l]);
            tallest = std::max(tallest, (to[c] - from[c]) * lh);
        }
        const qreal height = tallest + 2 * pt(kCellPadY);
        y_ += height;
        rule(y_, row.header, left_, right_);
        return height;
    }

    // A row goes whole onto this page, or whole onto the next one after `continueTable` has
    // repeated the header there. Only a row taller than a whole page is cut, between lines.
    void placeRow(const Row& row, const std::function<void()>& continueTable) {
        // At the top of a page a new one would offer no more room, so a row that is too tall goes
        // straight to the cutting below.
        if (!fits(row.height) && !atTop()) {
            startPage();
            if (continueTable) continueTable();
        }
        std::vector<std::size_t> from(row.cells.size(), 0), to(row.cells.size());
        for (std::size_t c = 0; c < row.cells.size(); ++c)
            to[c] = row.cells[c].lines.size();
        // Asked again because a page break may have happened since, and the repeated header has
        // taken some of the new page.
        if (fits(row.height)) {
            drawSlice(row, from, to);
            return;
        }
        // Each pass draws as many lines as the page holds and carries on from there on the next
        // page. With room for 9 lines on each page, a cell of 20 lines is cut into 9, 9 and 2.
        // Cells advance separately, since their roles may have different line heights.
        for (;;) {
            bool more = false;
            for (std::size_t c = 0; c < row.cells.size(); ++c) {
                const Cell& cell = row.cells[c];
                const qreal room = bottom_ - y_ - 2 * pt(kCellPadY);
                // At least one line is taken even when the room is smaller than that; without this
                // the loop would make no progress and add pages forever.
                const auto fitting = static_cast<std::size_t>(
                    std::max<qreal>(1, std::floor(room / lineHeight(cell.role))));
                to[c] = std::min(cell.lines.size(), from[c] + fitting);
                // Another pass is needed as long as any one cell has lines left, even if the
                // others are finished.
                more = more || to[c] < cell.lines.size();
            }
            drawSlice(row, from, to);
            if (!more) return;
            from = to;
            startPage();
            if (continueTable) continueTable();
        }
    }

    struct Columns {
        std::vector<qreal> xs;
        std::vector<qreal> widths;
    };

    // Shares the text width out by weight: weights 3 and 1 over 400 units give columns of 300 and
    // 100. A missing weight counts as 1 and one below 1 is raised to 1, so the total is positive
    // for any count above zero.
    Columns columns(const std::vector<int>& weights, std::size_t count) const {
        std::vector<qreal> w(count, 1);
        for (std::size_t i = 0; i < count && i < weights.size(); ++i)
            w[i] = std::max(weights[i], 1);
        const qreal total = std::accumulate(w.begin(), w.end(), qreal(0));
        Columns c;
        qreal x = left_;
        for (const qreal share : w) {
            c.xs.push_back(x);
            c.widths.push_back(width() * share / total);
            x += c.widths.back();
        }
        return c;
    }

    // --- Blocks -------------------------------------------------------------------------------

    void place(const TitleBlock& b) {
        for (const QString& line : wrap(printable(b.name), FontRole::Title, width()))
            flowLine(FontRole::Title, line);
        if (!b.subtitle.empty()) {
            y_ += pt(2);
            for (const QString& line : wrap(printable(b.subtitle), FontRole::Subtitle, width()))
                flowLine(FontRole::Subtitle, line);
        }
        y_ += pt(5);
        rule(y_, true, left_, right_);
        y_ += pt(2);
    }

    void place(const KeyValueBlock& b) {
        // The caption takes a fifth of the full text width whatever the number of pairs, so more
        // pairs only narrow the values. For a width of 600, two pairs leave each value 180 and
        // three leave 80; at five nothing would be left.
        const std::size_t perLine = static_cast<std::size_t>(std::clamp(b.perLine, 1, 3));
        const qreal pairWidth = width() / static_cast<qreal>(perLine);
        const qreal keyWidth = width() * kCaptionShare;
        std::vector<qreal> xs, widths;
        std::vector<FontRole> roles;
        for (std::size_t p = 0; p < perLine; ++p) {
            // Each pair gives two columns, key then value, and the three vectors have to stay in
            // step because makeRow reads them by the same index.
            xs.insert(xs.end(), {left_ + p * pairWidth, left_ + p * pairWidth + keyWidth});
            widths.insert(widths.end(), {keyWidth, pairWidth - keyWidth});
            roles.insert(roles.end(), {FontRole::Bold, FontRole::Body});
        }
        for (std::size_t first = 0; first < b.rows.size(); first += perLine) {
            std::vector<QString> cells;
            for (std::size_t k = first; k < std::min(first + perLine, b.rows.size()); ++k)
                cells.insert(cells.end(), {printable(b.rows[k].key), printable(b.rows[k].value)});
            const Row row = makeRow(cells, xs, widths, roles, false);
            // The heading waits until the first row has been measured, so that both land on the
            // same page where they fit. The row itself is drawn only afterwards.
            if (first == 0) heading(b.heading, row.height);
            placeRow(row, {});
        }
        // The loop did not run, so the heading is still to be printed, with nothing to keep it
        // with.
        if (b.rows.empty()) heading(b.heading, 0);
    }

    void place(const TableBlock& b) {
        // At least one column, so that the layout below has a cell to work with even when no
        // captions are given.
        const std::size_t count = std::max<std::size_t>(b.columns.size(), 1);
        const Columns cols = columns(b.weights, count);
        std::vector<QString> captions;
        for (const std::string& c : b.columns)
            captions.push_back(printable(c));
        const Row header = makeRow(captions, cols.xs, cols.widths,
                                   std::vector<FontRole>(count, FontRole::Header), true);
        const std::vector<FontRole> bodyRoles(count, FontRole::Body);
        // The replacement text gets one cell over the whole width, without the column captions. If
        // that text is empty too, the heading stands alone.
        if (b.rows.empty()) {
            const Row none =
                makeRow({printable(b.emptyText)}, {left_}, {width()}, {FontRole::Body}, false);
            heading(b.heading, none.height);
            if (!b.emptyText.empty()) placeRow(none, {});
            return;
        }
        const QString continued = printable(b.heading + ", continued");
        // Runs right after a page break, called by placeRow. It draws with drawSlice and not with
        // placeRow, so it cannot itself cause another break.
        auto repeatHeader = [this, &header, &continued] {
            // With an empty heading the string is just ", continued", and the leading comma shows
            // that there is no name to repeat; only the column captions are drawn then.
            if (!continued.startsWith(u',')) {
                text(FontRole::Small, left_, y_, continued);
                y_ += lineHeight(FontRole::Small) + pt(2);
            }
            drawSlice(header, zeros(header), ends(header));
        };
        auto firstHeader = [this, &header] { drawSlice(header, zeros(header), ends(header)); };
        for (std::size_t r = 0; r < b.rows.size(); ++r) {
            std::vector<QString> cells;
            for (const std::string& cell : b.rows[r])
                cells.push_back(printable(cell));
            const Row row = makeRow(cells, cols.xs, cols.widths, bodyRoles, false);
            // The first row is measured before the heading and captions are drawn, so that the
            // three can be kept together; later rows bring their captions along through
            // repeatHeader.
            if (r == 0) {
                heading(b.heading, header.height + row.height);
                // A table without a heading of its own that starts at the foot of a page starts
                // on the next one.
                if (b.heading.empty() && !atTop() && !fits(header.height + row.height)) startPage();
                firstHeader();
            }
            placeRow(row, repeatHeader);
        }
    }

    void place(const MonitorBlock& b) {
        // Caption and boxes where a key-value row's key and value begin.
        const qreal boxesX = left_ + width() * kCaptionShare + pt(kCellPadX);
        const qreal summaryHeight = lineHeight(FontRole::Small);
        bool first = true;
        for (const auto& m : b.monitors) {
            const qreal height = std::max(pt(kBox), lineHeight(FontRole::Bold)) + pt(2) +
                                 summaryHeight + pt(kMonitorGap);
            if (first) heading(b.heading, height);
            first = false;
            // For the first monitor under a heading the room has already been asked for; this
            // check serves the following ones and a block without a heading. A monitor is kept
            // whole, caption, boxes and summary.
            if (!fits(height) && !atTop()) startPage();
            const qreal rowTop = y_ + pt(2);
            text(FontRole::Bold, left_ + pt(kCellPadX), rowTop, printable(m.caption));
            qreal x = boxesX;
            for (int i = 0; i < m.boxes; ++i) {
                // The list of marks may be shorter than the monitor; boxes past its end are drawn
                // unmarked.
                const bool marked = static_cast<std::size_t>(i) < m.marked.size() &&
                                    m.marked[static_cast<std::size_t>(i)];
                pages_.back().ops.push_back(BoxOp{QRectF(x, rowTop, pt(kBox), pt(kBox)), marked});
                // In points, the boxes start at 0, 16, 32, then 53 and not 48, because the third
                // box is followed by the extra gap.
                x += pt(kBox) + pt(kBoxGap) + ((i + 1) % 3 == 0 ? pt(kBoxGroupGap) : 0);
            }
            // A monitor without boxes puts its summary on the caption's line, where the boxes
            // would have begun.
            const qreal summaryTop = m.boxes > 0 ? rowTop + pt(kBox) + pt(2) : rowTop;
            text(FontRole::Small, boxesX, summaryTop, printable(m.summary));
            // Takes the lower of the two ends, since without boxes the bold caption may reach
            // further down than the small summary beside it.
            y_ = std::max(summaryTop + summaryHeight, rowTop + lineHeight(FontRole::Bold)) +
                 pt(kMonitorGap);
        }
        if (first) heading(b.heading, 0);
    }

    void place(const ParagraphBlock& b) {
        const std::string& body = b.text;
        // An empty text is shown as a dash, so that the caption does not stand over nothing.
        const std::vector<QString> lines = wrap(
            body.empty() ? QStringLiteral("\u2014") : printable(body), FontRole::Body, width());
        const qreal captionHeight = lineHeight(FontRole::Bold) + pt(1);
        heading(b.heading, captionHeight + lineHeight(FontRole::Body));
        // Keeps the caption with at least the first line of its text. The remaining lines may run
        // over to further pages, since flowLine breaks between any two of them.
        if (!fits(captionHeight + lineHeight(FontRole::Body)) && !atTop()) startPage();
        y_ += pt(4);
        text(FontRole::Bold, left_, y_, printable(b.caption));
        y_ += captionHeight;
        for (const QString& line : lines)
            flowLine(FontRole::Body, line);
    }

    void place(const PageBreakBlock&) {
        // On a page where nothing is placed yet the break is already fulfilled; a second one in a
        // row adds no blank page.
        if (!atTop()) startPage();
    }

    // Together with ends() this describes the whole row as one slice for drawSlice.
    static std::vector<std::size_t> zeros(const Row& row) {
        return std::vector<std::size_t>(row.cells.size(), 0);
    }
    static std::vector<std::size_t> ends(const Row& row) {
        std::vector<std::size_t> e;
        for (const Cell& c : row.cells)
            e.push_back(c.lines.size());
        return e;
    }

    // Kept by reference, so the device must outlive the layouter.
    QPagedPaintDevice& device_;
    std::array<QFont, static_cast<std::size_t>(FontRole::Count)> fonts_;
    // Measured once per role in the constructor and indexed like fonts_.
    std::array<qreal, static_cast<std::size_t>(FontRole::Count)> lineHeight_{};
    std::array<qreal, static_cast<std::size_t>(FontRole::Count)> ascent_{};
    qreal unit_;
    qreal left_ = 0, right_ = 0, top_ = 0, bottom_ = 0;
    // The top of the next free space on the current page, not a baseline; it grows downwards from
    // top_ towards bottom_.
    qreal y_ = 0;
    QString name_;
    std::vector<Page> pages_;
};

} // namespace

std::array<QFont, static_cast<std::size_t>(FontRole::Count)> sheetFonts(const QString& family) {
    std::array<QFont, static_cast<std::size_t>(FontRole::Count)> fonts;
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        QFont font(family);
        font.setPointSizeF(kPointSizes[i]);
        // Measured and drawn at the PDF's resolution: hinting would only distort the advances.
        font.setHintingPreference(QFont::PreferNoHinting);
        // No ligatures: "fi" stays two letters, so the text is found by a search for "fire".
        font.setStyleStrategy(QFont::PreferNoShaping);
        fonts[i] = font;
    }
    // Done here, before any measuring, because bold letters are wider: lines wrapped with the
    // regular weight could run past their column when painted.
    for (FontRole bold : {FontRole::Title, FontRole::Heading, FontRole::Bold, FontRole::Header})
        fonts[index(bold)].setBold(true);
    return fonts;
}

std::vector<QString> wrapText(const QString& text, const QFont& font, qreal width,
                              const QPaintDevice& device) {
    std::vector<QString> lines;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Empty parts are kept by the split, so "a\n\nb" gives three lines with a blank one in the
    // middle.
    for (const QString& paragraph : text.split(u'\n')) {
        if (paragraph.isEmpty()) {
            lines.emplace_back();
            continue;
        }
        // Given the device so that advances are measured at its resolution and not at the
        // screen's; only then do the line breaks match what is painted.
        QTextLayout layout(paragraph, font, &device);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(std::max<qreal>(width, 1));
            // Only the text of the line is kept, as it will be drawn from its baseline later. The
            // blank at which a line was broken belongs to that line and is cut off here.
            lines.push_back(
                withoutTrailingBlanks(paragraph.mid(line.textStart(), line.textLength())));
        }
        layout.endLayout();
    }
    // Callers count on at least one line: makeRow takes a cell's height from the number of lines.
    if (lines.empty()) lines.emplace_back();
    return lines;
}

std::vector<Page> layOutSheets(const std::vector<SheetDocument>& documents, const QString& family,
                               QPagedPaintDevice& device) {
    // One layouter serves all documents, so their pages form a single list in the order given, and
    // the page numbers run through from the first sheet to the last.
    Layouter layouter(family, device);
    for (const SheetDocument& doc : documents)
        layouter.addDocument(doc);
    return layouter.takePages();
}

bool paintPages(const std::vector<Page>& pages, const QString& family, QPagedPaintDevice& device) {
    const auto fonts = sheetFonts(family);
    const qreal unit = device.logicalDpiY() / 72.0;
    QPainter painter;
    if (!painter.begin(&device)) return false;
    painter.setRenderHint(QPainter::Antialiasing);
    const QPen textPen(Qt::black);
    const QColor lightRule(0x80, 0x80, 0x80);
    const QString total = QString::number(pages.size());
    for (std::size_t p = 0; p < pages.size(); ++p) {
        // A paged device begins with its first page open, so a new page is asked for only from the
        // second one on.
        if (p > 0) device.newPage();
        for (const PageOp& op : pages[p].ops) {
            if (const auto* t = std::get_if<TextOp>(&op)) {
                painter.setFont(fonts[index(t->role)]);
                painter.setPen(textPen);
                painter.drawText(t->baseline, t->text);
            } else if (const auto* r = std::get_if<RuleOp>(&op)) {
                // Rule widths arrive in device units already, while the pen widths for boxes below
                // are points and still need the unit.
                painter.setPen(QPen(r->strong ? QColor(Qt::black) : lightRule, r->width));
                painter.drawLine(r->line);
            } else if (const auto* b = std::get_if<BoxOp>(&op)) {
                painter.setPen(QPen(Qt::black, 0.8 * unit));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(b->rect);
                if (b->marked) {
                    // The cross is inset by 2.5 points on each side, so in a box of 13 points it
                    // spans 8 and stays clear of the frame.
                    const QRectF inner =
                        b->rect.adjusted(2.5 * unit, 2.5 * unit, -2.5 * unit, -2.5 * unit);
                    painter.setPen(QPen(Qt::black, 1.4 * unit, Qt::SolidLine, Qt::RoundCap));
                    painter.drawLine(inner.topLeft(), inner.bottomRight());
                    painter.drawLine(inner.topRight(), inner.bottomLeft());
                }
            }
        }
        // The footer: whose sheet this is, and where the page stands in the file.
        const QFont& small = fonts[index(FontRole::Small)];
        const QFontMetricsF metrics(small, &device);
        // The footer uses the same margins as the layout but is measured from the page's bottom
        // edge, so it sits at one height on each page however full the page is.
        const qreal baseline = device.height() - kFooterFromBottom * unit;
        const qreal left = kMarginSide * unit;
        const qreal right = device.width() - kMarginSide * unit;
        const QString number = QStringLiteral("Page %1 of %2").arg(p + 1).arg(total);
        // The page number is measured first because it is printed in full; the name gets what is
        // left, less a gap of 24 points, and is shortened with an ellipsis when it is longer.
        const qreal numberWidth = metrics.horizontalAdvance(number);
        painter.setFont(small);
        painter.setPen(textPen);
        painter.drawText(QPointF(right - numberWidth, baseline), number);
        const QString name = metrics.elidedText(pages[p].footerName, Qt::ElideRight,
                                                right - left - numberWidth - 24 * unit);
        painter.drawText(QPointF(left, baseline), name);
        painter.setPen(QPen(lightRule, kThinRule * unit));
        painter.drawLine(QLineF(left, baseline - metrics.ascent() - 5 * unit, right,
                                baseline - metrics.ascent() - 5 * unit));
    }
    // Ends the painting before the painter goes out of scope, so that its result can be handed to
    // the caller.
    return painter.end();
}

} // namespace print
