// A long list has widgets only for the entries near its view: scrolling makes the entries that
// come near, from the tree as it is then, and drops those that go far; removing entries, made or
// not, leaves nothing behind.

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFontInfo>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <cmath>
#include <functional>

#include "tests/gui/window_fixture.h"
#include "ui/qt/label_view.h"

namespace ui::qt::test {
namespace {

// Checks which entries of a thousand-entry list have widgets as the view moves. WindowScroll
// clones all the nodes before the panel is shown, while WindowDeferredList registers a builder and
// lets the window ask for nodes. The tests move the scroll bar or change the tree, call
// window.sync() to let the widgets catch up, and then look nodes up with widget(), which gives
// null for an entry that has none. Dropped widgets are deleted later, so tests of their
// destruction hold QPointers and flush the deferred deletions first.
constexpr int kEntries = 1000;

class WindowScroll : public WindowTest {
  protected:
    // The hidden panel's list (700 units tall) filled with entries named and labelled "Big<i>",
    // then shown.
    void SetUp() override {
        WindowTest::SetUp();
        for (int i = 0; i < kEntries; ++i) {
            // The name carries the index, while the plain "Big" after it is the tag by which
            // removeTagged() later takes all the clones; the 1 is the scale.
            Node& e = screen.tree.clone(*screen.entryTemplate, *screen.hiddenList,
                                        "Big" + std::to_string(i), "Big", 1);
            screen.tree.setText(*label(e), "Big" + std::to_string(i));
            screen.tree.setShown(e, true);
        }
        // The panel is shown only after the list is filled, so the first sync already has the
        // whole list to choose from.
        screen.tree.setShown(*screen.hidden, true);
        window.sync();
    }

    static Node* label(Node& entry) { return Tree::widget(entry, Kind::Label, 0); }
    // The list holds nothing but the clones, in the order they were made, so index i is "Big<i>".
    // The index must be below the number of children.
    Node& entry(int i) { return *screen.hiddenList->children[static_cast<std::size_t>(i)]; }
    // Needs the list's own widget, so the panel must have been shown once.
    QScrollBar* bar() { return widget<QScrollArea>(screen.hiddenList)->verticalScrollBar(); }

    // The bar clamps the value to its range. The sync makes and drops entries for the new position
    // before the caller looks.
    void scrollTo(int pixels) {
        bar()->setValue(pixels);
        window.sync();
    }
    // Brings the top of entry i to the top of the view: at 0.75 pixels per unit, entry 500 is at
    // 500 * 100 * 0.75 = 37500 pixels. Entries on the last screen stop lower down, as the bar
    // cannot go past its maximum.
    void scrollToEntry(int i) {
        scrollTo(static_cast<int>(std::lround(i * 100 * window.pixelsPerUnit())));
    }

    // Counts entries whose own group has a widget; the buttons and labels inside are not counted.
    int madeEntries() {
        int made = 0;
        for (const auto& e : screen.hiddenList->children)
            made += widget(e.get()) != nullptr;
        return made;
    }
    // Five screens of 700 units at 100 per entry, and one more for a slot cut at each end.
    static constexpr int kBound = 5 * 700 / 100 + 2;
};

TEST_F(WindowScroll, AThousandEntryListMakesOnlyTheEntriesNearItsView) {
    EXPECT_GT(madeEntries(), 7); // the view itself is seven entries tall
    // kBound is 3500 / 100 + 2 = 37, so at most 37 of the 1000 entries may have widgets.
    EXPECT_LE(madeEntries(), kBound);
    EXPECT_NE(widget(&entry(0)), nullptr);
    EXPECT_EQ(widget(&entry(kEntries - 1)), nullptr);
    // The content still covers every entry, so the scroll range is that of the whole list.
    auto* list = widget<QScrollArea>(screen.hiddenList);
    EXPECT_EQ(list->widget()->height(),
              static_cast<int>(std::lround(kEntries * 100 * window.pixelsPerUnit())));
}

TEST_F(WindowScroll, ScrollingToTheEndMakesTheLastEntryAndDropsTheFirst) {
    // Taken before scrolling, because afterwards the lookup by node no longer leads to this
    // widget.
    QPointer<QWidget> first = widget(&entry(0));
    ASSERT_FALSE(first.isNull());
    scrollTo(bar()->maximum());
    Node& last = entry(kEntries - 1);
    ASSERT_NE(widget(&last), nullptr);
    EXPECT_TRUE(widget(&last)->isVisible());
    auto* text = widget<LabelView>(label(last));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), QString("Big%1").arg(kEntries - 1));
    // The place follows from the index, 999 * 100 = 99900 units, and not from how few widgets
    // exist above it.
    EXPECT_EQ(widget(&last)->geometry().top(),
              static_cast<int>(std::lround((kEntries - 1) * 100 * window.pixelsPerUnit())));
    // The lookup forgets the entry at once, but the widget itself lives until the deferred
    // deletion below, hence the two separate checks.
    EXPECT_EQ(widget(&entry(0)), nullptr);
    EXPECT_LE(madeEntries(), kBound);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
}

TEST_F(WindowScroll, ChangesToAnEntryWithoutWidgetsShowOnceItIsScrolledIn) {
    // Each check sees the widgets of the entry and of its label once the entry is scrolled in.
    using Shows = std::function<bool(QWidget*, LabelView*)>;
    // The change is made on the node while it has no widget, so what shows later can only come
    // from the tree. The last case expects the entry without its label, since a hidden node gets
    // no widget.
    const struct {
        const char* what;
        std::function<void(Tree&, Node&)> change;
        Shows shows;
    } cases[] = {
        {"text", [](Tree& t, Node& e) { t.setText(*label(e), "Renamed"); },
         [](QWidget*, LabelView* text) { return text && text->text() == "Renamed"; }},
        {"font", [](Tree& t, Node& e) { t.setFont(*label(e), "fuente3"); },
         [](QWidget*, LabelView* text) {
             return text && QFontInfo(text->font()).family() == "DejaVu Sans Mono";
         }},
        {"hidden", [](Tree& t, Node& e) { t.setShown(*label(e), false); },
         [](QWidget* e, LabelView* text) { return e && !text; }},
    };
    // Each case takes an entry of its own (500, 600, 700), so a change left by an earlier case
    // cannot affect a later one.
    int at = 500;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case ended far down the list; from the top, the next entry is well out of
        // reach again.
        scrollTo(0);
        Node& far = entry(at);
        ASSERT_EQ(widget(&far), nullptr);
        const std::size_t before = window.widgetCount();
        c.change(screen.tree, far);
        window.sync();
        EXPECT_EQ(window.widgetCount(), before); // nothing is made for it while it is far
        scrollToEntry(at);
        EXPECT_TRUE(c.shows(widget(&far), widget<LabelView>(label(far))));
        at += 100;
    }
}

TEST_F(WindowScroll, RemovingEveryEntryWhileScrolledLeavesNoWidget) {
    scrollToEntry(kEntries / 2);
    // Collected before the removal, as the nodes needed for the lookup are gone after it.
    std::vector<QPointer<QWidget>> made;
    for (const auto& e : screen.hiddenList->children)
        if (QWidget* w = widget(e.get())) made.emplace_back(w);
    ASSERT_FALSE(made.empty());
    screen.tree.removeTagged("Big");
    window.sync();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const auto& w : made)
        EXPECT_TRUE(w.isNull());
    // The content may own objects that are not widgets, so only widgets count as left behind.
    auto* content = widget<QScrollArea>(screen.hiddenList)->widget();
    for (QObject* child : content->children())
        EXPECT_FALSE(child->isWidgetType()) << "a widget is left in the list";
    // With no entries left there is nothing to scroll, and the bar falls back from the middle to
    // 0.
    EXPECT_EQ(bar()->value(), 0);
}

TEST_F(WindowScroll, AnEntryAddedGetsWidgetsAtOnceOnlyWhenItIsNearTheView) {
    const struct {
        bool atEnd;
        bool made;
    } cases[] = {{false, false}, {true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.atEnd ? "scrolled to the end" : "at the top");
        scrollTo(c.atEnd ? bar()->maximum() : 0);
        // The new entry takes the slot after the last one, index 1000: far from the view at the
        // top, but just below it at the end.
        Node& added =
            screen.tree.clone(*screen.entryTemplate, *screen.hiddenList, "Added", "Added", 1);
        screen.tree.setShown(added, true);
        window.sync();
        EXPECT_EQ(widget(&added) != nullptr, c.made);
        // Removed by its own tag, which leaves the thousand entries in place for the next case.
        screen.tree.removeTagged("Added");
        window.sync();
        // Adding and removing a neighbour must neither drop the last entry at the end nor make it
        // from the top.
        EXPECT_EQ(widget(&entry(kEntries - 1)) != nullptr, c.atEnd);
    }
}

TEST_F(WindowScroll, AnEntryScrolledBackInTakesPressesAsBefore) {
    scrollTo(bar()->maximum());
    // Unless the entry has lost its widgets first, the click below would only test the original
    // button.
    ASSERT_EQ(widget(&entry(3)), nullptr);
    scrollTo(0);
    auto* button = widget<QAbstractButton>(Tree::widget(entry(3), Kind::Button, 0));
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(screen.dispatcher.relays, (std::vector<RelayCall>{{"Big3", "abrir"}}));
}

TEST_F(WindowScroll, AHiddenListKeepsOnlyTheEntriesItHadAndMakesNoMore) {
    const int made = madeEntries();
    screen.tree.setShown(*screen.hidden, false);
    window.sync();
    scrollTo(bar()->maximum());
    // Fewer is allowed, as scrolling may drop entries while the list is hidden; more is not.
    EXPECT_LE(madeEntries(), made);
    EXPECT_EQ(widget(&entry(kEntries - 1)), nullptr);
    // Shown again, it makes the entries where it now stands.
    screen.tree.setShown(*screen.hidden, true);
    window.sync();
    EXPECT_NE(widget(&entry(kEntries - 1)), nullptr);
}

TEST_F(WindowScroll, WhatIsAddedToAMadeEntryWhileItsPanelIsHiddenShowsWithThePanel) {
    ASSERT_NE(widget(&entry(0)), nullptr);
    screen.tree.setShown(*screen.hidden, false);
    window.sync();
    // The parent entry already has its widget, so showing the panel again has to look inside
    // entries that are made and not only add new entries.
    Node& late = addNode(screen.tree, entry(0), Kind::Label, "late", {20, 50, 440, 40});
    window.sync();
    EXPECT_EQ(widget(&late), nullptr);
    screen.tree.setShown(*screen.hidden, true);
    window.sync();
    ASSERT_NE(widget(&late), nullptr);
    EXPECT_TRUE(widget(&late)->isVisible());
}

} // namespace
} // namespace ui::qt::test

namespace ui::qt::test {
namespace {

// The same list, its entries made only when needed: the tree holds none until the list shows.
class WindowDeferredList : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        Node& list = *screen.hiddenList;
        // With no entries in the tree, the height alone sets the scroll range: 1000 * 100 = 100000
        // units.
        screen.tree.setHeight(list, kEntries * 100.0);
        // The callbacks are kept and run after SetUp has returned, so list has to refer to the
        // node in the tree and not to a local copy.
        screen.tree.deferEntries(
            list, {.prefix = "Big",
                   .count = [] { return std::size_t{kEntries}; },
                   .build =
                       [this, &list](std::size_t i) {
                           Node& e = screen.tree.clone(*screen.entryTemplate, list,
                                                       "Big" + std::to_string(i), "Big", 1);
                           screen.tree.setText(*Tree::widget(e, Kind::Label, 0),
                                               "Big" + std::to_string(i));
                           screen.tree.setShown(e, true);
                       }});
        window.sync();
    }
    QScrollBar* bar() { return widget<QScrollArea>(screen.hiddenList)->verticalScrollBar(); }
    // Counts nodes in the tree, unlike madeEntries() above, which counts entries with widgets.
    std::size_t made() const { return screen.hiddenList->children.size(); }
};

TEST_F(WindowDeferredList, MakesTheEntriesThatComeIntoViewAndNoMore) {
    EXPECT_EQ(made(), 0u); // hidden: none
    screen.tree.setShown(*screen.hidden, true);
    window.sync();
    // The 700-unit view and one screen below it.
    EXPECT_GE(made(), 14u);
    // 700 / 100 = 7 entries in view and 7 below make 14; the two to spare allow for slots cut at
    // an edge.
    EXPECT_LE(made(), 16u);
    ASSERT_NE(widget(screen.hiddenList->children.front().get()), nullptr);
    auto* list = widget<QScrollArea>(screen.hiddenList);
    // The content has its full height although only some fifteen entries exist so far.
    EXPECT_EQ(list->widget()->height(),
              static_cast<int>(std::lround(kEntries * 100 * window.pixelsPerUnit())));

    bar()->setValue(bar()->maximum());
    window.sync();
    EXPECT_EQ(made(), static_cast<std::size_t>(kEntries)); // made in order, up to the last
    Node& last = *screen.hiddenList->children.back();
    ASSERT_NE(widget(&last), nullptr);
    // The text was set from the index given to the builder, so it shows that the last position got
    // index 999.
    EXPECT_EQ(widget<LabelView>(Tree::widget(last, Kind::Label, 0))->text(), "Big999");
    EXPECT_EQ(widget(&last)->geometry().top(),
              static_cast<int>(std::lround((kEntries - 1) * 100 * window.pixelsPerUnit())));
}

} // namespace
} // namespace ui::qt::test
