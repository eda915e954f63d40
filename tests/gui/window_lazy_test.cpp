// Widgets exist only for what has been on screen, follow the tree as it grows and shrinks, and
// are placed where the layout rules say: list entries at 100-unit steps, grid children in cells,
// later nodes on top.

#include <QAbstractButton>
#include <QCoreApplication>
#include <QPointer>
#include <QScrollArea>
#include <cmath>

#include "tests/gui/window_fixture.h"

namespace ui::qt::test {
namespace {

class WindowLazy : public WindowTest {
  protected:
    int px(double units) const {
        return static_cast<int>(std::lround(units * window.pixelsPerUnit()));
    }

    // Clones n shown entries into the hidden panel's list, as a load of a large character would.
    void fillHiddenList(int n) {
        for (int i = 0; i < n; ++i) {
            Node& e = screen.tree.clone(*screen.entryTemplate, *screen.hiddenList,
                                        "Big" + std::to_string(i), "Big", 1);
            screen.tree.setShown(e, true);
        }
    }
};

TEST_F(WindowLazy, HiddenPanelGetsWidgetsOnlyOnceShown) {
    EXPECT_EQ(widget(screen.hidden), nullptr);
    EXPECT_EQ(widget(screen.hiddenLabel), nullptr);
    EXPECT_NE(widget(screen.title), nullptr);

    screen.tree.setShown(*screen.hidden, true);
    window.sync();
    ASSERT_NE(widget(screen.hiddenLabel), nullptr);
    EXPECT_TRUE(widget(screen.hiddenLabel)->isVisible());

    // Hidden again, it keeps its widgets, hidden.
    screen.tree.setShown(*screen.hidden, false);
    window.sync();
    ASSERT_NE(widget(screen.hidden), nullptr);
    EXPECT_FALSE(widget(screen.hidden)->isVisible());
}

TEST_F(WindowLazy, PanelShownAndHiddenWithinOneHandlerMakesNoWidgets) {
    // The font change shows every panel, refits every label and hides the panels again.
    screen.tree.setShown(*screen.hidden, true);
    screen.tree.setFont(*screen.hiddenLabel, "fuente3");
    screen.tree.setShown(*screen.hidden, false);
    window.sync();
    EXPECT_EQ(widget(screen.hidden), nullptr);
    EXPECT_EQ(widget(screen.hiddenLabel), nullptr);
}

TEST_F(WindowLazy, ThousandsOfEntriesInAHiddenListCostNoWidgetsUntilShownAndThenFew) {
    const std::size_t before = window.widgetCount();
    fillHiddenList(2000);
    window.sync();
    EXPECT_EQ(window.widgetCount(), before);

    screen.tree.setShown(*screen.hidden, true);
    window.sync();
    // The panel, its label, its list, and per entry near the list's 700-unit view (at most five
    // screens' worth) the group, its button and its label.
    EXPECT_GT(window.widgetCount(), before + 3 + 7 * 3);
    EXPECT_LE(window.widgetCount(), before + 3 + (5 * 7 + 2) * 3);
}

TEST_F(WindowLazy, EntriesAddedAndRemovedWithinOneHandlerLeaveNothingBehind) {
    const std::size_t before = window.widgetCount();
    for (int i = 0; i < 5; ++i) {
        Node& e = screen.tree.clone(*screen.entryTemplate, *screen.list, "Tmp" + std::to_string(i),
                                    "Tmp", 1);
        screen.tree.setShown(e, true);
        screen.tree.setFont(*Tree::widget(e, Kind::Label, 0), "fuente1");
    }
    screen.tree.removeTagged("Tmp"); // before the renderer has caught up: nothing may dangle
    window.sync();
    EXPECT_EQ(window.widgetCount(), before);
    EXPECT_EQ(widget(screen.tree.find("Ent2"))->geometry().top(), px(200));
}

TEST_F(WindowLazy, RemovingTaggedEntriesDestroysTheirWidgetsAndNothingElse) {
    std::vector<QPointer<QWidget>> doomed;
    for (const char* name : {"Ent0", "Ent1", "Ent2"}) {
        Node* entry = screen.tree.find(name);
        ASSERT_NE(entry, nullptr);
        doomed.emplace_back(widget(entry));
        doomed.emplace_back(widget(Tree::widget(*entry, Kind::Label, 0)));
    }
    for (const auto& w : doomed)
        ASSERT_FALSE(w.isNull());

    screen.tree.removeTagged("Ent");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const auto& w : doomed)
        EXPECT_TRUE(w.isNull());
    EXPECT_NE(widget(screen.list), nullptr);
    EXPECT_NE(widget(screen.title), nullptr);
}

TEST_F(WindowLazy, ListEntriesSitAtHundredUnitStepsAndCloseUpWhenOneGoes) {
    // The list itself sits at its rect (30, 310, 480 x 250 units) like any other node.
    EXPECT_EQ(widget(screen.list)->geometry(),
              QRect(px(30), px(310), px(510) - px(30), px(560) - px(310)));
    const auto top = [&](const char* name) {
        return widget(screen.tree.find(name))->geometry().top();
    };
    EXPECT_EQ(top("Ent0"), 0);
    EXPECT_EQ(top("Ent1"), px(100));
    EXPECT_EQ(top("Ent2"), px(200));
    EXPECT_EQ(widget(screen.tree.find("Ent1"))->width(), px(480));

    screen.tree.remove(*screen.tree.find("Ent0"));
    window.sync();
    EXPECT_EQ(top("Ent1"), 0);
    EXPECT_EQ(top("Ent2"), px(100));
}

TEST_F(WindowLazy, ScaledEntryDrawsItselfAndEverythingInItSmaller) {
    Node& half = screen.tree.clone(*screen.entryTemplate, *screen.list, "Half", "Half", 0.5);
    screen.tree.setShown(half, true);
    window.sync();
    // The entry's slot is the fourth; its size, and its label's place, size and type, halve.
    EXPECT_EQ(widget(&half)->geometry(), QRect(0, px(300), px(240), px(345) - px(300)));
    QWidget* label = widget(Tree::widget(half, Kind::Label, 0));
    EXPECT_EQ(label->geometry(), QRect(px(10), px(2.5), px(230) - px(10), px(42.5) - px(2.5)));
    QWidget* full = widget(Tree::widget(*screen.tree.find("Ent0"), Kind::Label, 0));
    EXPECT_EQ(label->font().pixelSize(),
              static_cast<int>(std::lround(full->font().pixelSize() / 2.0)));
}

TEST_F(WindowLazy, ListContentIsAsTallAsItsHeightOrItsEntriesWhicheverIsMore) {
    auto* list = widget<QScrollArea>(screen.list);
    ASSERT_NE(list, nullptr);
    const struct {
        double height;
        double expected;
    } cases[] = {{300, 300}, {50, 300}, {900, 900}};
    for (const auto& c : cases) {
        screen.tree.setHeight(*screen.list, c.height);
        window.sync();
        EXPECT_EQ(list->widget()->height(), px(c.expected)) << "height " << c.height;
    }
}

TEST_F(WindowLazy, GridGivesItsShownChildrenCellsInOrder) {
    std::vector<Node*> dice;
    for (int i = 0; i < 4; ++i) {
        Node& die = addNode(screen.tree, *screen.dice, Kind::Image, "die", {0, 0, 1, 1});
        screen.tree.setPicture(die, "d" + std::to_string(i + 3));
        dice.push_back(&die);
    }
    screen.tree.setShown(*dice[1], false);
    window.sync();
    EXPECT_EQ(widget(dice[0])->geometry(), QRect(0, 0, px(100), px(100)));
    EXPECT_EQ(widget(dice[1]), nullptr);
    EXPECT_EQ(widget(dice[2])->geometry(), QRect(px(100), 0, px(200) - px(100), px(100)));
    EXPECT_EQ(widget(dice[3])->geometry().left(), px(200));

    screen.tree.setCell(*screen.dice, 50);
    window.sync();
    EXPECT_EQ(widget(dice[3])->geometry(), QRect(px(100), 0, px(150) - px(100), px(50)));
}

TEST_F(WindowLazy, LaterNodesDrawOnTopEvenWhenTheirWidgetsAreOlder) {
    // The overlay is made first; the panel before it in the tree is made afterwards and must
    // still go under it.
    screen.tree.setShown(*screen.overlay, true);
    window.sync();
    screen.tree.setShown(*screen.hidden, true);
    window.sync();
    QWidget* canvas = widget(screen.menu)->parentWidget();
    const QPoint centre = canvas->rect().center();
    QWidget* top = canvas->childAt(centre);
    ASSERT_NE(top, nullptr);
    QWidget* overlay = widget(screen.overlay);
    EXPECT_TRUE(top == overlay || overlay->isAncestorOf(top));
}

} // namespace
} // namespace ui::qt::test
