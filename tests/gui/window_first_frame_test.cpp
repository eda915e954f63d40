// A window made over a tree that already shows a long list (as the app's is, after start-up)
// paints its first frame with widgets only for the entries in the list's view; the screen of
// entries around the view that keeps a drag from uncovering an empty slot comes right after
// that frame, by itself. Nothing seen differs, and nothing the player can reach is missing.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <cmath>
#include <memory>

#include "tests/gui/sample_screen.h"

namespace ui::qt::test {
namespace {

constexpr std::size_t kEntries = 1000;

class WindowFirstFrame : public ::testing::Test {
  protected:
    // The hidden panel's list (700 units tall, 100 a slot) deferring a thousand entries, shown
    // before the window is made.
    void SetUp() override {
        Node& list = *screen.hiddenList;
        screen.tree.setHeight(list, kEntries * 100.0);
        screen.tree.deferEntries(
            list, {.prefix = "Big",
                   .count = [] { return kEntries; },
                   .build =
                       [this, &list](std::size_t i) {
                           Node& e = screen.tree.clone(*screen.entryTemplate, list,
                                                       "Big" + std::to_string(i), "Big", 1);
                           screen.tree.setText(*Tree::widget(e, Kind::Label, 0),
                                               "Big" + std::to_string(i));
                           screen.tree.setShown(e, true);
                       }});
        screen.tree.setShown(*screen.hidden, true);
        window = std::make_unique<Window>(screen.tree, screen.dispatcher, screen.platform);
    }

    int entriesWithWidgets() const {
        int made = 0;
        for (const auto& e : screen.hiddenList->children)
            made += window->widgetFor(e.get()) != nullptr;
        return made;
    }
    Node& entry(std::size_t i) { return *screen.hiddenList->children.at(i); }
    // Shows the window and lets its first frame be painted and what follows it run.
    void paintFirstFrame() {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }

    SampleScreen screen;
    std::unique_ptr<Window> window;
};

TEST_F(WindowFirstFrame, MakesTheEntriesInViewFirstAndTheMarginOnceItIsPainted) {
    // The view is seven slots tall: those seven, and no entry below them, made or with widgets.
    EXPECT_EQ(screen.hiddenList->children.size(), 7u);
    EXPECT_EQ(entriesWithWidgets(), 7);
    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_NE(window->widgetFor(&entry(i)), nullptr) << i;
    // The scroll range is the whole list's all the same.
    auto* list = dynamic_cast<QScrollArea*>(window->widgetFor(screen.hiddenList));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->widget()->height(),
              static_cast<int>(std::lround(kEntries * 100 * window->pixelsPerUnit())));

    // The first frame, as the held window paints it, is what the whole one shows.
    const QImage held = window->grab().toImage();
    paintFirstFrame();
    // The margin came without anyone syncing: the view and a screen below it.
    EXPECT_GE(entriesWithWidgets(), 14);
    EXPECT_LE(entriesWithWidgets(), 16);
    EXPECT_TRUE(window->grab().toImage() == held);
}

TEST_F(WindowFirstFrame, ASyncAskedForBeforeTheFirstFrameMakesTheMarginToo) {
    window->sync();
    EXPECT_GE(entriesWithWidgets(), 14);
    EXPECT_LE(entriesWithWidgets(), 16);
}

TEST_F(WindowFirstFrame, TabFromTheLastEntryInViewReachesTheNextAndScrollsTheListToIt) {
    paintFirstFrame();
    auto* last =
        dynamic_cast<QAbstractButton*>(window->widgetFor(Tree::widget(entry(6), Kind::Button, 0)));
    ASSERT_NE(last, nullptr);
    last->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(last, Qt::Key_Tab);
    QWidget* next = window->widgetFor(Tree::widget(entry(7), Kind::Button, 0));
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), next);
    auto* list = dynamic_cast<QScrollArea*>(window->widgetFor(screen.hiddenList));
    ASSERT_NE(list, nullptr);
    EXPECT_GT(list->verticalScrollBar()->value(), 0);
}

} // namespace
} // namespace ui::qt::test
