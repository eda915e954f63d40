// The renderer's rules that need no window: grid cells, pixel rounding, theme choice, style
// words, picture names, and that the embedded fonts and pictures are really there.

#include <QFontDatabase>
#include <gtest/gtest.h>

#include "ui/qt/fonts.h"
#include "ui/qt/geometry.h"
#include "ui/qt/looks.h"
#include "ui/qt/pictures.h"
#include "ui/qt/style_words.h"
#include "ui/qt/text_fit.h"

#include "ui/qt/theme.h"
#include <QFontMetrics>
#include <QStringList>

namespace ui::qt {
namespace {

TEST(ListWindow, TakesEverySlotThatComesWithinTheMarginOfTheView) {
    const struct {
        int count;
        double offset, view, margin;
        int first, last;
    } cases[] = {
        {1000, 0, 700, 0, 0, 7},        // the view alone: seven slots
        {1000, 0, 700, 700, 0, 14},     // a screen below; none above the top
        {1000, 50, 700, 0, 0, 8},       // half slots at both ends count
        {1000, 100, 700, 0, 1, 8},      // a slot ending at the view's top does not
        {1000, 5000, 700, 700, 43, 64}, // a screen either side
        {1000, 99300, 700, 700, 986, 1000},
        {3, 0, 250, 250, 0, 3}, // a short list: every entry
        {0, 0, 700, 700, 0, 0},
        {10, 5000, 700, 0, 0, 0}, // scrolled past a list that shrank: nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " at " << c.offset << " margin " << c.margin);
        const IndexRange r = listWindow(c.count, c.offset, c.view, c.margin);
        EXPECT_EQ(r.first, c.first);
        EXPECT_EQ(r.last, c.last);
    }
}

TEST(ListSlots, AnEntryTallerThanASlotTakesItsOwnHeightAndStaysInTheWindowToItsEnd) {
    // Entries 60, 1728 (a whole table in one child), 100 and 250 units tall, the second at
    // scale 1 and the last at scale 0.5 (125 units).
    Node list;
    list.kind = Kind::Container;
    for (const double h : {60.0, 1728.0, 100.0, 250.0}) {
        auto child = std::make_unique<Node>();
        child->ownTraits().rect = {0, 0, 500, h};
        list.children.push_back(std::move(child));
    }
    list.children[3]->scale = 0.5;
    const ListSlots placed = listSlots(list);
    EXPECT_EQ(placed.tops, (std::vector<double>{0, 100, 1828, 1928, 2053}));
    EXPECT_DOUBLE_EQ(listContentHeight(list, placed), 2053);
    EXPECT_DOUBLE_EQ(listSlot(*list.children[2], placed, 2).top(), 1828);
    EXPECT_DOUBLE_EQ(listSlot(*list.children[3], placed, 3).height(), 125);
    const struct {
        double offset, view, margin;
        int first, last;
    } cases[] = {
        {0, 500, 0, 0, 2},    // the first and the top of the table
        {1300, 500, 0, 1, 2}, // deep inside the table: only the table, never nothing
        {1528, 500, 0, 1, 4}, // the view's end shows the table's last rows and what follows
        {1553, 500, 0, 1, 4}, // scrolled to the very end of the content
        {1900, 100, 0, 2, 4}, {3000, 500, 0, 0, 0}, // beyond everything
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.offset);
        const IndexRange r = listWindow(placed, c.offset, c.view, c.margin);
        EXPECT_EQ(r.first, c.first);
        EXPECT_EQ(r.last, c.last);
    }
}

TEST(TextFit, ShrinksToTheMinimumAndThenElidesWithinTheBox) {
    registerFonts();
    const QString forty = QStringLiteral("Marguerite Oyelaran-Vasquez of the Dunes");
    ASSERT_EQ(forty.size(), 40);
    const struct {
        const char* font;
        int pixels;
        QString text;
        QSize box;
        bool wrap;
        bool whole; // drawn as given, only (perhaps) smaller
    } cases[] = {
        {"fuente2", 30, "Body", {200, 40}, false, true},
        {"fuente2", 30, forty, {174, 30}, false, false},       // a card's name: one line, elided
        {"fuente3", 30, forty, {174, 20}, true, false},        // the wide font, room for one line
        {"fuente1", 16, "Connection", {57, 13}, false, false}, // a caption box too small
        {"fuente2", 36, forty, {340, 120}, true, true},        // wraps onto three lines whole
        {"fuente2", 8, "Tiny", {200, 40}, false, true},        // asked below the minimum: raised
        {"fuente2",
         30,
         QStringLiteral("Supercalifragilisticexpialidocious"),
         {100, 60},
         true,
         false}, // one word wider than the box
        {"fuente2", 24, "Reflexes\n17 = 3 + 5 + 9", {120, 20}, true, false},
        {"fuente3", 30, forty, {174, 30}, true, true}, // two lines of the smallest size
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.font << " " << c.text.toStdString() << " in "
                                        << c.box.width() << "x" << c.box.height());
        const int flags = Qt::AlignLeft | Qt::AlignVCenter | (c.wrap ? Qt::TextWordWrap : 0);
        const QFont font = makeFont(c.font, c.pixels);
        const FittedText fitted = fitText(font, c.text, c.box, flags, 0);
        EXPECT_GE(fitted.pixelSize, kMinimumTextPixels);
        EXPECT_EQ(fitted.text == c.text, c.whole) << fitted.text.toStdString();
        if (!c.whole) {
            EXPECT_TRUE(fitted.text.endsWith(QChar(0x2026)));
        }
        QFont shown = font;
        shown.setPixelSize(fitted.pixelSize);
        const QFontMetrics metrics(shown);
        // A text drawn whole fits as measured (wrapped by the painter); a cut one comes as its
        // own lines, each within the width.
        const QStringList lines = c.whole ? QStringList{} : fitted.text.split(QLatin1Char('\n'));
        for (const QString& line : lines)
            EXPECT_LE(metrics.horizontalAdvance(line), c.box.width()) << line.toStdString();
        if (lines.size() > 1) {
            EXPECT_LE(lines.size() * metrics.lineSpacing(), c.box.height());
        }
        if (!c.wrap && !c.whole) {
            EXPECT_EQ(lines.size(), 1);
        }
    }
}

// The search for the fitting size, which starts where the text's extent points, gives what
// trying every size from the largest down gives: for texts that fit at once, that need a size
// or two less, many less, wrapped, or none at all.
TEST(TextFit, TheSizeFoundIsTheLargestThatFitsOfEverySizeTried) {
    registerFonts();
    const QString forty = QStringLiteral("Marguerite Oyelaran-Vasquez of the Dunes");
    const QString lines = QStringLiteral("Reflexes\n17 = 3 + 5 + 9");
    const QString word = QStringLiteral("Supercalifragilisticexpialidocious");
    const auto fitsAt = [](QFont font, int size, const QString& text, QSize box, int flags) {
        font.setPixelSize(size);
        const QRect needed =
            QFontMetrics(font).boundingRect(QRect(0, 0, box.width(), 1 << 20), flags, text);
        return needed.width() <= box.width() && needed.height() <= box.height();
    };
    int tried = 0;
    for (const char* name : {"fuente1", "fuente2", "fuente3"})
        for (const QString& text : {QStringLiteral("Body"), forty, lines, word})
            for (const bool wrap : {false, true})
                for (const QSize box : {QSize(400, 60), QSize(174, 30), QSize(120, 40),
                                        QSize(340, 120), QSize(60, 14), QSize(90, 200)})
                    for (const int pixels : {16, 30, 48}) {
                        const int flags =
                            Qt::AlignLeft | Qt::AlignVCenter | (wrap ? Qt::TextWordWrap : 0);
                        const QFont font = makeFont(name, pixels);
                        int expected = kMinimumTextPixels;
                        for (int size = pixels; size >= kMinimumTextPixels; --size)
                            if (fitsAt(font, size, text, box, flags)) {
                                expected = size;
                                break;
                            }
                        EXPECT_EQ(fittingPixelSize(font, text, box, flags, 0), expected)
                            << name << " " << pixels << " " << text.toStdString() << " in "
                            << box.width() << "x" << box.height() << (wrap ? " wrapped" : "");
                        tried += expected < pixels && expected > kMinimumTextPixels;
                    }
    // Among them, many that end between the largest size and the smallest.
    EXPECT_GT(tried, 20);
}

TEST(GridCells, WrapAtTheWidthAndShrinkOnlyWhenRowsOverflow) {
    const struct {
        int count, cell;
        double width, height;
        double side;
        int columns;
    } cases[] = {
        {3, 100, 480, 200, 100, 3}, // one row, room to spare
        {8, 100, 480, 200, 100, 4}, // two full rows fit exactly
        {12, 100, 480, 200, 80, 6}, // three rows would overflow: 6 columns of 80
        {5, 0, 480, 400, 100, 4},   // cell 0 means 100
        {40, 100, 1000, 400, 100, 10},
        {45, 80, 1000, 400, 80, 12}, // the chained re-roll's own cell size already fits
        {6, 100, 0, 0, 100, 6},      // an unsized grid bounds nothing
    };
    for (const auto& c : cases) {
        const auto cells = gridCells(c.count, c.cell, c.width, c.height);
        SCOPED_TRACE(testing::Message() << c.count << " in " << c.width << "x" << c.height);
        ASSERT_EQ(cells.size(), static_cast<std::size_t>(c.count));
        EXPECT_DOUBLE_EQ(cells[0].width(), c.side);
        EXPECT_DOUBLE_EQ(cells[0].height(), c.side);
        if (c.count > c.columns) {
            EXPECT_DOUBLE_EQ(cells[c.columns].left(), 0);
            EXPECT_DOUBLE_EQ(cells[c.columns].top(), c.side);
        }
        EXPECT_DOUBLE_EQ(cells[c.columns - 1].left(), (c.columns - 1) * c.side);
        if (c.height > 0) {
            EXPECT_LE(cells.back().bottom(), c.height + 1e-9);
        }
    }
    EXPECT_TRUE(gridCells(0, 100, 480, 200).empty());
}

TEST(ToPixels, NeighboursThatTouchInUnitsTouchOnScreen) {
    const double unit = 405.0 / 540; // the default window
    for (double x = 0; x < 540; x += 7.3) {
        const QRect left = toPixels(QRectF(0, 0, x, 10), unit);
        const QRect right = toPixels(QRectF(x, 0, 37.1, 10), unit);
        EXPECT_EQ(left.left() + left.width(), right.left()) << "at " << x;
    }
}

TEST(Theme, DarkExactlyWhenTheBackgroundIsDarkerThanHalf) {
    const struct {
        Colour background;
        bool dark;
    } cases[] = {
        {kWhite, false},
        {kBlack, true},
        {{0.45, 0.45, 0.45, 1}, true},
        {{0.55, 0.55, 0.55, 1}, false},
        {{0, 0, 1, 1}, true},  // blue is dark
        {{1, 1, 0, 1}, false}, // yellow is light
        {{1, 1, 1, 0}, false}, // alpha does not count
    };
    for (const auto& c : cases) {
        const Theme t = themeFor(c.background);
        EXPECT_EQ(t.dark, c.dark) << c.background.r << " " << c.background.g << " "
                                  << c.background.b;
        // Whatever the theme, body text contrasts with the background.
        const double text = luminance({t.text.redF(), t.text.greenF(), t.text.blueF(), 1});
        EXPECT_GT(std::abs(text - luminance(c.background)), 0.4);
    }
}

TEST(StyleWords, ALimitAndACountOfOnesAreShownAsTheyRead) {
    const struct {
        Kind kind;
        const char* style;
        const char* text;
        const char* shown;
    } cases[] = {
        {Kind::Label, "center limit", "- 6", "6"},
        {Kind::Label, "value center ones", "Glitch: 2", "Ones: 2"},
        {Kind::Label, "value center ones", "Glitch: 0", "Ones: 0"},
        {Kind::Label, "value center", "Glitch: 2", "Glitch: 2"}, // only with the word
        {Kind::Label, "ones", "Hits: 2", "Hits: 2"},             // only a count of ones
        {Kind::Button, "ones", "Glitch: 2", "Glitch: 2"},        // only a label
    };
    for (const auto& c : cases) {
        Node node;
        node.kind = c.kind;
        node.ownTraits().style = c.style;
        node.text = c.text;
        EXPECT_EQ(shownText(node), c.shown) << c.style << " / " << c.text;
    }
}

TEST(ListSlots, RowsTakeTheirOwnHeightAndACardOverTheBottomMakesRoomBelow) {
    Node parent;
    auto list = std::make_unique<Node>();
    list->kind = Kind::Container;
    list->ownTraits().rect = {20, 164, 500, 600};
    for (const double h : {52.0, 76.0, 52.0}) {
        auto child = std::make_unique<Node>();
        child->ownTraits().rect = {0, 0, 492, h};
        list->children.push_back(std::move(child));
    }
    Node* rows = list.get();
    parent.children.push_back(std::move(list));
    rows->parent = &parent;
    // Without "rows" each entry takes at least a slot.
    EXPECT_EQ(listSlots(*rows).tops, (std::vector<double>{0, 100, 200, 300}));
    rows->ownTraits().style = "rows";
    EXPECT_EQ(listSlots(*rows).tops, (std::vector<double>{0, 52, 128, 180}));
    EXPECT_DOUBLE_EQ(listContentHeight(*rows, listSlots(*rows)), 180);

    // A card drawn after the list over its last 144 units: as much room below the entries.
    auto card = std::make_unique<Node>();
    card->ownTraits().rect = {20, 620, 500, 152};
    Node* banner = card.get();
    parent.children.push_back(std::move(card));
    banner->parent = &parent;
    EXPECT_DOUBLE_EQ(coveredBelow(*rows), 144);
    EXPECT_DOUBLE_EQ(listContentHeight(*rows, listSlots(*rows)), 180 + 144);
    banner->shown = false;
    EXPECT_DOUBLE_EQ(coveredBelow(*rows), 0) << "a hidden card covers nothing";
    banner->shown = true;
    banner->ownTraits().rect = {20, 300, 500, 100}; // in the middle, not over the bottom
    EXPECT_DOUBLE_EQ(coveredBelow(*rows), 0);
    banner->ownTraits().rect = {20, 100, 500, 700}; // over the whole list, from above it
    EXPECT_DOUBLE_EQ(coveredBelow(*rows), 0);
}

TEST(StyleWords, MatchWholeWordsOnly) {
    const struct {
        const char* style;
        const char* word;
        bool found;
    } cases[] = {
        {"title center", "center", true},
        {"title center", "title", true},
        {"titlecenter", "title", false},
        {"  card  ", "card", true},
        {"", "card", false},
        {"card", "", false},
        {"primary", "prim", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hasStyleWord(c.style, c.word), c.found) << "'" << c.style << "' / " << c.word;
}

TEST(Looks, StyleWordsChooseTheButtonLook) {
    const struct {
        const char* style;
        const char* text;
        const char* picture;
        const char* parentStyle;
        ButtonLook look;
    } cases[] = {
        {"swatch", "", "", "", ButtonLook::Swatch},
        {"primary", "OK", "", "", ButtonLook::Primary},
        {"danger", "Delete", "delete", "", ButtonLook::Danger},
        {"", "Skills", "roll", "tabbar", ButtonLook::Tab},
        {"card", "", "", "", ButtonLook::Card}, // an entry's card takes the press
        {"card", "", "menu", "", ButtonLook::Card},
        {"", "", "", "", ButtonLook::HitArea},
        {"flat", "", "", "", ButtonLook::HitArea}, // nothing to show: still just a press area
        {"flat", "Back", "back", "", ButtonLook::Flat},
        {"", "Save", "", "card", ButtonLook::Plain},
    };
    for (const auto& c : cases) {
        Node parent;
        parent.ownTraits().style = c.parentStyle;
        Node button;
        button.kind = Kind::Button;
        button.parent = &parent;
        button.ownTraits().style = c.style;
        button.text = c.text;
        button.ownTraits().picture = c.picture;
        EXPECT_EQ(buttonLook(button), c.look) << "'" << c.style << "' in '" << c.parentStyle << "'";
    }
}

TEST(Looks, StyleWordsChooseTheTextRoleAndPanelLook) {
    const struct {
        const char* style;
        TextRole role;
        PanelLook panel;
    } cases[] = {
        {"", TextRole::Body, PanelLook::Plain},
        {"title center", TextRole::Title, PanelLook::Plain},
        {"caption", TextRole::Caption, PanelLook::Plain},
        {"value center", TextRole::Value, PanelLook::Plain},
        {"big", TextRole::Big, PanelLook::Plain},
        {"card", TextRole::Body, PanelLook::Card},
        {"tabbar", TextRole::Body, PanelLook::TabBar},
        {"dim", TextRole::Body, PanelLook::Dim},
        {"heading", TextRole::Heading, PanelLook::Heading}, // a review heading, a section band
    };
    for (const auto& c : cases) {
        Node node;
        node.ownTraits().style = c.style;
        EXPECT_EQ(textRole(node), c.role) << c.style;
        EXPECT_EQ(panelLook(node), c.panel) << c.style;
    }
}

TEST(Pictures, DieFacesAndIconsAreEmbeddedAndDraw) {
    EXPECT_EQ(picturePath("d1"), ":/dice/d1.svg");
    EXPECT_EQ(picturePath("d6"), ":/dice/d6.svg");
    EXPECT_EQ(picturePath("d7"), ":/icons/d7.svg");
    EXPECT_EQ(picturePath("roll"), ":/icons/roll.svg");
    EXPECT_TRUE(picturePath("").isEmpty());

    PictureCache cache;
    for (const char* name : {"d1", "d2", "d3", "d4", "d5", "d6", "add", "back", "close", "delete",
                             "edit", "menu", "roll", "settings", "chosen"}) {
        const QImage img = cache.image(name, QSize(48, 48), Qt::white);
        ASSERT_FALSE(img.isNull()) << name;
        int inked = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                inked += qAlpha(img.pixel(x, y)) > 128;
        EXPECT_GT(inked, 48 * 48 / 20) << name << " draws (almost) nothing";
        if (isDieFace(name)) {
            EXPECT_EQ(qAlpha(img.pixel(24, 24)), 255) << name << " face is not solid";
        }
    }
    EXPECT_TRUE(cache.image("nonexistent", QSize(48, 48), Qt::white).isNull());
}

TEST(Pictures, IconsTakeTheColourTheyAreGiven) {
    PictureCache cache;
    const QImage img = cache.image("add", QSize(48, 48), QColor(255, 0, 0));
    const QRgb centre = img.pixel(24, 24); // where the plus crosses
    EXPECT_EQ(qAlpha(centre), 255);
    EXPECT_EQ(qRed(centre), 255);
    EXPECT_EQ(qGreen(centre), 0);
}

TEST(Fonts, TheThreeNamesAreThreeRegisteredFamilies) {
    ASSERT_TRUE(registerFonts());
    const QStringList families = QFontDatabase::families();
    for (const char* name : {"fuente1", "fuente2", "fuente3"})
        EXPECT_TRUE(families.contains(fontFamily(name))) << name;
    EXPECT_NE(fontFamily("fuente1"), fontFamily("fuente2"));
    EXPECT_NE(fontFamily("fuente2"), fontFamily("fuente3"));
    EXPECT_EQ(fontFamily(""), fontFamily("fuente2"));
    EXPECT_EQ(fontFamily("nonsense"), fontFamily("fuente2"));
    EXPECT_TRUE(QFontDatabase::isFixedPitch(fontFamily("fuente3")));
}

} // namespace
} // namespace ui::qt
