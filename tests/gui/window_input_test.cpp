// A person's touches and typing on real widgets reach the tree and the dispatcher exactly as the
// matching ui::input calls would; the controller's own changes show and fire nothing.

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "tests/gui/window_fixture.h"

namespace ui::qt::test {
namespace {

using Calls = std::vector<Delivery>;

// Each test sends QTest events to a widget and then reads two places: the node in screen.tree for
// state, and the calls and relays kept by screen.dispatcher for what fired. Changes in the other
// direction go through the tree's setters and are read back from the widget, after window.sync()
// where panels appear or vanish. The dispatcher's record runs from the start of the test, so
// comparing the whole list also shows that nothing fired twice or in between.
class WindowInput : public WindowTest {};

TEST_F(WindowInput, ButtonClicksAndLongPressesFireTheirBindings) {
    QWidget* roll = widget(screen.roll);
    ASSERT_NE(roll, nullptr);

    QTest::mouseClick(roll, Qt::LeftButton);
    EXPECT_EQ(screen.dispatcher.calls, (Calls{{"lanzar", 3}}));

    // A right click stands for a long press with a mouse.
    QTest::mouseClick(roll, Qt::RightButton);
    // The list still has one "lanzar": the right click adds its own call and does not count as a
    // press as well.
    EXPECT_EQ(screen.dispatcher.calls, (Calls{{"lanzar", 3}, {"editar", {}}}));
}

TEST_F(WindowInput, HoldingAButtonLongPressesItAndTheReleaseDoesNotPressIt) {
    QWidget* roll = widget(screen.roll);
    ASSERT_NE(roll, nullptr);
    QTest::mousePress(roll, Qt::LeftButton);
    // Waits for the hold to be recognised, however long the machine takes; no timing is checked.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !screen.dispatcher.calls.empty(); }, 10000));
    // By now the long press has fired, so the release ends the hold and must not add "lanzar".
    QTest::mouseRelease(roll, Qt::LeftButton);
    EXPECT_EQ(screen.dispatcher.calls, (Calls{{"editar", {}}}));
}

TEST_F(WindowInput, PressOnAListEntryGoesToTheRelayOfThatEntry) {
    Node* entry = screen.tree.find("Ent1");
    ASSERT_NE(entry, nullptr);
    // Tree::widget returns a node, whatever its name suggests: here the entry's first button. The
    // fixture's widget() then finds the Qt widget made for it.
    auto* button = widget<QAbstractButton>(Tree::widget(*entry, Kind::Button, 0));
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(screen.dispatcher.relays, (std::vector<RelayCall>{{"Ent1", "abrir"}}));
    EXPECT_TRUE(screen.dispatcher.calls.empty());
}

TEST_F(WindowInput, TypingChangesTheTextAndReturnConfirms) {
    auto* edit = widget<QLineEdit>(screen.name);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->placeholderText(), "Name");

    QTest::keyClicks(edit, "Kira");
    EXPECT_EQ(screen.name->text, "Kira");
    EXPECT_TRUE(screen.dispatcher.calls.empty()) << "typing fires nothing";

    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(screen.dispatcher.calls, (Calls{{"cambiarNombre", {}}}));
}

TEST_F(WindowInput, MultiLineFieldTakesLineBreaksAndReturnDoesNotConfirm) {
    auto* area = widget<QPlainTextEdit>(screen.notes);
    ASSERT_NE(area, nullptr);
    QTest::keyClicks(area, "ab");
    QTest::keyClick(area, Qt::Key_Return);
    QTest::keyClicks(area, "c");
    EXPECT_EQ(screen.notes->text, "ab\nc");

    // There is no sync() before the check: text set by the controller has to reach the widget at
    // once.
    screen.tree.setText(*screen.notes, "set\nby the controller");
    EXPECT_EQ(area->toPlainText(), "set\nby the controller");
    EXPECT_TRUE(screen.dispatcher.calls.empty());
}

TEST_F(WindowInput, ReadOnlyFieldRefusesTypingAndControllerTextShows) {
    auto* edit = widget<QLineEdit>(screen.name);
    ASSERT_NE(edit, nullptr);
    screen.tree.setText(*screen.name, "Zed");
    screen.tree.setEditable(*screen.name, false);
    EXPECT_EQ(edit->text(), "Zed");
    EXPECT_TRUE(edit->isReadOnly());

    // Both sides are checked after the key, since a widget showing "Zedx" over a node holding
    // "Zed" would mean the two had parted.
    QTest::keyClicks(edit, "x");
    EXPECT_EQ(screen.name->text, "Zed");
    EXPECT_EQ(edit->text(), "Zed");
    EXPECT_TRUE(screen.dispatcher.calls.empty());
}

TEST_F(WindowInput, ChoosingAnOptionSetsTheValueAndControllerValuesFireNothing) {
    auto* box = widget<QComboBox>(screen.kind);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->count(), 3);
    EXPECT_EQ(box->itemText(2), "Chain");

    // On a closed box the Down key picks the next option directly, so the value goes from 0 to 1
    // without a popup.
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(screen.kind->value, 1);
    EXPECT_EQ(screen.dispatcher.calls, (Calls{{"cambiarTipo", {}}}));

    screen.tree.setValue(*screen.kind, 2);
    EXPECT_EQ(box->currentIndex(), 2);
    // New options keep the chosen index: value 2 now reads "Three", the third of four. The single
    // call counted below is still the one from the key.
    screen.tree.setOptions(*screen.kind, {"One", "Two", "Three", "Four"});
    EXPECT_EQ(box->count(), 4);
    EXPECT_EQ(box->currentText(), "Three");
    EXPECT_EQ(screen.dispatcher.calls.size(), 1u);
}

TEST_F(WindowInput, SwitchingTheToggleFlipsItAndControllerStateFiresNothing) {
    auto* toggle = widget<QAbstractButton>(screen.edge);
    ASSERT_NE(toggle, nullptr);
    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_TRUE(screen.edge->on);
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_EQ(screen.dispatcher.calls, (Calls{{"cambiarEdge", {}}}));

    screen.tree.setOn(*screen.edge, false);
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_EQ(screen.dispatcher.calls.size(), 1u);
}

TEST_F(WindowInput, OpenOverlayTakesThePressesMeantForWhatItDims) {
    screen.tree.setShown(*screen.overlay, true);
    // The overlay's widgets are made during the sync, so childAt could not find them before it.
    window.sync();
    QWidget* roll = widget(screen.roll);
    const QPoint onRoll = roll->mapTo(&window, roll->rect().center());
    // A real press goes to the topmost widget under the finger, as childAt finds it.
    QWidget* hit = window.childAt(onRoll);
    ASSERT_NE(hit, nullptr);
    // QTest delivers to whichever widget it is given, so clicking roll itself would bypass the
    // stacking. The point is mapped into the hit widget's own coordinates.
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(&window, onRoll));
    EXPECT_TRUE(screen.dispatcher.calls.empty());

    Node* ok = Tree::widget(*screen.overlay, Kind::Button, 0);
    QTest::mouseClick(widget(ok), Qt::LeftButton);
    EXPECT_EQ(screen.dispatcher.calls, (Calls{{"cerrar", {}}}));
}

TEST_F(WindowInput, HandlerMayRemoveTheButtonBeingPressed) {
    QPointer<QWidget> roll = widget(screen.roll);
    ASSERT_FALSE(roll.isNull());
    // The handler runs while the button is still dealing with its click, so the node can go at
    // once but the widget has to outlive the event.
    screen.dispatcher.onCall = [&](std::string_view) { screen.tree.remove(*screen.roll); };
    QTest::mouseClick(roll, Qt::LeftButton);
    EXPECT_EQ(screen.dispatcher.calls.size(), 1u);
    EXPECT_EQ(screen.tree.find("roll"), nullptr);
    // Deferred deletions wait for an event loop, which the test does not run, so they are flushed
    // by hand. Only then does the QPointer turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(roll.isNull());
}

TEST_F(WindowInput, FieldLosingFocusBecauseItsPanelHidesConfirmsNothing) {
    auto* edit = widget<QLineEdit>(screen.name);
    ASSERT_NE(edit, nullptr);
    window.activateWindow();
    // hasFocus() is true only in the active window, so the focus checks below depend on this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    ASSERT_TRUE(edit->hasFocus());
    QTest::keyClicks(edit, "Kira");

    // The controller hides the panel: the focus moves on to the field outside it.
    screen.tree.setShown(*screen.menu, false);
    window.sync();
    EXPECT_FALSE(edit->isVisible());
    EXPECT_TRUE(widget(screen.note)->hasFocus());
    EXPECT_TRUE(screen.dispatcher.calls.empty());

    // Moving on by the person's own hand does confirm.
    screen.tree.setShown(*screen.menu, true);
    window.sync();
    edit->setFocus();
    ASSERT_TRUE(edit->hasFocus());
    QTest::keyClicks(edit, "n");
    widget(screen.note)->setFocus(Qt::MouseFocusReason);
    // One call in all: hiding the panel, showing it again and giving the field its focus back have
    // added none.
    EXPECT_EQ(screen.dispatcher.calls, (Calls{{"cambiarNombre", {}}}));
}

} // namespace
} // namespace ui::qt::test
