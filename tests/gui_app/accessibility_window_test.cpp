// The app as a screen reader reads it through Qt's accessibility interfaces, and as a keyboard
// works it: every control of every panel named, with its role and state, in reading order;
// a roll's result announced; Tab, the arrow keys, Enter and Space.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>

#include <map>
#include <set>

#include "tests/gui_app/screen_tour.h"
#include "ui/qt/label_view.h"
#include "ui/qt/toggle_switch.h"
#include "ui/qt/touch_button.h"
#include "ui/widgets.h"

namespace {

// Compares what Qt's accessibility tree reports with the widgets and nodes the app has on screen.
// A Reader walks the tree once, in its constructor, and keeps copies of roles, names and states,
// so after a change a test builds another one or asks the live interface through iface(). Its keys
// are pointers to the live objects, and it is of use only while those exist. The tests open panels
// with deliver(), with press(), which runs the accessibility action a screen reader would, or with
// real keys, and let the window catch up before they read it.
struct Seen {
    QAccessible::Role role;
    QString name;
    QAccessible::State state;
    QObject* parent;
};

// Everything the accessibility tree reaches from the window, as a reader walks it, with each
// child's parent checked to be the interface it was reached from.
class Reader {
  public:
    explicit Reader(QWidget& window) { walk(QAccessible::queryAccessibleInterface(&window), 0); }
    const std::map<QObject*, Seen>& seen() const { return seen_; }
    const std::vector<QObject*>& order() const { return order_; }
    bool reached(QObject* o) const { return seen_.count(o) != 0; }
    // The first object reached with this role and name, or nullptr.
    QObject* find(QAccessible::Role role, const QString& name) const {
        // The map is sorted by address, so the search goes through order_, which keeps the order
        // of the walk.
        for (QObject* o : order_)
            if (seen_.at(o).role == role && seen_.at(o).name == name) return o;
        return nullptr;
    }
    // Leaves out elements whose state is invisible; find() does not.
    std::vector<QString> namesInOrder(QAccessible::Role role) const {
        std::vector<QString> names;
        for (QObject* o : order_)
            if (seen_.at(o).role == role && !seen_.at(o).state.invisible)
                names.push_back(seen_.at(o).name);
        return names;
    }
    // Class names of the children that do not lead back to the interface they were reached from.
    std::vector<std::string> inconsistent;

  private:
    // Goes depth first and records a parent before its children, which makes order_ the reading
    // order.
    void walk(QAccessibleInterface* iface, int depth) {
        // An object already recorded ends the branch, so a loop in the tree cannot go on for ever;
        // the depth limit bounds it as well.
        if (!iface || depth > 40 || seen_.count(iface->object())) return;
        seen_[iface->object()] = {iface->role(), iface->text(QAccessible::Name), iface->state(),
                                  nullptr};
        order_.push_back(iface->object());
        for (int i = 0; i < iface->childCount(); ++i) {
            QAccessibleInterface* child = iface->child(i);
            if (!child) continue;
            QAccessibleInterface* up = child->parent();
            // Both directions must agree: a child reached at index 2 has to name this interface as
            // its parent and be found by it at index 2 again.
            if (!up || up->object() != iface->object() || iface->indexOfChild(child) != i)
                inconsistent.push_back(child->object()->metaObject()->className());
            walk(child, depth + 1);
        }
    }
    std::map<QObject*, Seen> seen_;
    std::vector<QObject*> order_;
};

// Picks the widgets that must have a name and a role. Only the direct parent is looked at to rule
// out the parts of a dropdown.
bool isControl(QWidget* w) {
    if (qobject_cast<QComboBox*>(w->parentWidget())) return false; // a dropdown's own parts
    return qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
           qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QComboBox*>(w);
}

// Lists the roles that fit the widget's class; a TouchButton may be one of four, depending on its
// use. Whatever is left is expected to be editable text, which suits the two kinds of field
// isControl() accepts, so a new class of button needs a line of its own here.
std::set<QAccessible::Role> rolesFor(QWidget* w) {
    if (dynamic_cast<ui::qt::ToggleSwitch*>(w)) return {QAccessible::CheckBox};
    if (dynamic_cast<ui::qt::TouchButton*>(w))
        return {QAccessible::Button, QAccessible::RadioButton, QAccessible::CheckBox,
                QAccessible::PageTab};
    if (qobject_cast<QComboBox*>(w)) return {QAccessible::ComboBox};
    return {QAccessible::EditableText};
}

class Accessibility : public tour::WindowWithCharacter {
  protected:
    QAccessibleInterface* iface(QObject* o) { return QAccessible::queryAccessibleInterface(o); }
    // Runs the first action the control offers, so for a control with several the order of its
    // actions matters. A failed assertion leaves only this helper, and the calling test goes on.
    void press(QObject* o) {
        ASSERT_NE(o, nullptr);
        QAccessibleActionInterface* actions = iface(o)->actionInterface();
        ASSERT_NE(actions, nullptr);
        const QString action = actions->actionNames().front();
        actions->doAction(action);
        // The first sync shows what the action changed in the tree, and the second picks up what
        // the events handled in between have changed.
        window->sync();
        QApplication::processEvents();
        window->sync();
    }
    // Gives "(none)" when nothing has the focus, so that a comparison fails with a readable text
    // and not on a null widget.
    std::string focusedName() {
        QWidget* w = QApplication::focusWidget();
        return w ? iface(w)->text(QAccessible::Name).toStdString() : "(none)";
    }
};

TEST_F(Accessibility, EveryControlOfEveryPanelHasANameItsRoleAndItsState) {
    int controls = 0;
    tourEveryPanel([&](ui::Node&) {
        const Reader reader(*window);
        // The message after << is evaluated only when the check fails, so front() is never called
        // on an empty list.
        EXPECT_TRUE(reader.inconsistent.empty()) << reader.inconsistent.front();
        // Starts from the widgets and not from the reader, so a control the reader misses is
        // noticed.
        for (QWidget* w : window->canvas()->findChildren<QWidget*>()) {
            // Panels that were shown before keep their widgets, hidden, and those are not expected
            // in the tree.
            if (!w->isVisibleTo(window.get())) continue;
            if (auto* label = dynamic_cast<ui::qt::LabelView*>(w)) {
                if (label->text().isEmpty()) continue;
                // A failed assertion inside the lambda ends the check of this panel only; the tour
                // carries on.
                ASSERT_TRUE(reader.reached(w)) << label->text().toStdString();
                EXPECT_EQ(reader.seen().at(w).role, QAccessible::StaticText);
                EXPECT_EQ(reader.seen().at(w).name, label->text());
                continue;
            }
            if (!isControl(w)) continue;
            ++controls;
            const std::string what = w->metaObject()->className();
            ASSERT_TRUE(reader.reached(w)) << what << " is out of the reader's reach";
            const Seen& seen = reader.seen().at(w);
            EXPECT_FALSE(seen.name.trimmed().isEmpty()) << what << " has no name";
            EXPECT_TRUE(rolesFor(w).count(seen.role)) << what << " " << seen.role;
            if (seen.role == QAccessible::CheckBox || seen.role == QAccessible::RadioButton) {
                EXPECT_TRUE(seen.state.checkable) << seen.name.toStdString();
            }
            if (auto* toggle = qobject_cast<QAbstractButton*>(w); toggle && toggle->isCheckable()) {
                // The state field is a single bit, turned into a bool to compare it with the
                // button's own answer.
                EXPECT_EQ(bool(seen.state.checked), toggle->isChecked()) << seen.name.toStdString();
            }
            if (auto* field = qobject_cast<QLineEdit*>(w)) {
                QAccessibleTextInterface* text = iface(w)->textInterface();
                // Reads the whole range through the text interface, as a screen reader does, and
                // expects exactly the field's content.
                EXPECT_EQ(text->text(0, text->characterCount()), field->text());
            }
        }
    });
    // Counted over the whole tour, so a control that stays visible across several panels adds one
    // each time.
    EXPECT_GT(controls, 500) << "the tour met too few controls to have seen every panel";
}

TEST_F(Accessibility, APlayerOpensACharacterByItsNameReadsTheSheetAndHearsTheRoll) {
    Reader menu(*window);
    EXPECT_NE(menu.find(QAccessible::StaticText, "Pocketsheet"), nullptr);
    EXPECT_NE(menu.find(QAccessible::StaticText, "Your characters"), nullptr);
    // The main menu in reading order, whatever order the layout made it in.
    const std::vector<QString> buttons = menu.namesInOrder(QAccessible::Button);
    const std::vector<QString> expected{"Kestrel",          "Menu for Kestrel", "Old Tam",
                                        "Menu for Old Tam", "New character",    "Import",
                                        "Settings",         "Print all",        "Quit"};
    EXPECT_EQ(buttons, expected);
    // A roster card opens two ways: pressed, and held for its menu.
    QObject* card = menu.find(QAccessible::Button, "Kestrel");
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(iface(card)->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::showMenuAction()));
    // The card has two actions, and press() takes the first: it must open the character, not the
    // menu.
    press(card);
    EXPECT_TRUE(node("canvasPersonaje").shown);

    deliver("abrirMenuAtributcon");
    Reader sheet(*window);
    // The attribute is part of the name, as several rows have the same kinds of button and "Roll"
    // alone would not tell them apart.
    for (const char* name : {"Back", "History", "Print", "Roll Body", "Edit Body", "Roll Agility"})
        EXPECT_NE(sheet.find(QAccessible::Button, name), nullptr) << name;
    EXPECT_NE(sheet.find(QAccessible::PageTab, "Attributes"), nullptr);
    EXPECT_TRUE(iface(sheet.find(QAccessible::PageTab, "Attributes"))->state().checked);

    // The roll is said in one sentence (that the bus is told of its change, as a reader
    // hears it, the end-to-end check on the desktop's accessibility bus shows).
    press(sheet.find(QAccessible::Button, "Roll Body"));
    EXPECT_TRUE(node("canvasLanzarDados").shown);
    // The dice are random, so only the form is fixed: "Rolled 5 dice: 2 hits, 1 one" matches. One
    // digit is enough, as five dice cannot give more than 5, and the optional "s" covers the
    // singular.
    const QRegularExpression summary("^Rolled 5 dice: \\d hits?, \\d ones?$");
    Reader dice(*window);
    bool read = false;
    // Other texts are on the panel too, so one match among them is enough.
    for (const QString& text : dice.namesInOrder(QAccessible::StaticText))
        read = read || summary.match(text).hasMatch();
    EXPECT_TRUE(read);
    EXPECT_NE(dice.find(QAccessible::Dialog, "Body"), nullptr);
}

TEST_F(Accessibility, ChoicesTogglesAndMonitorBoxesSayWhetherTheyAreChosen) {
    deliver("abrirAjustes");
    Reader settings(*window);
    // A missing button is reported as a failure here, so the false returned for it cannot let an
    // EXPECT_FALSE pass unnoticed. The state is read live; the Reader only finds the object.
    const auto checked = [&](const Reader& r, const char* name) {
        QObject* o = r.find(QAccessible::RadioButton, name);
        EXPECT_NE(o, nullptr) << name;
        return o && iface(o)->state().checked;
    };
    EXPECT_TRUE(checked(settings, "White"));
    EXPECT_FALSE(checked(settings, "Black"));
    EXPECT_TRUE(checked(settings, "Sans"));
    EXPECT_TRUE(checked(settings, "100%"));
    press(settings.find(QAccessible::RadioButton, "Black"));
    // Found in the snapshot taken before the first press, so the button has to survive the change
    // of background.
    press(settings.find(QAccessible::RadioButton, "150%"));
    Reader after(*window);
    EXPECT_TRUE(checked(after, "Black"));
    // Radio buttons exclude each other: choosing "Black" has to release "White", as 150% releases
    // 100%.
    EXPECT_FALSE(checked(after, "White"));
    EXPECT_TRUE(checked(after, "150%"));
    EXPECT_FALSE(checked(after, "100%"));

    deliver("cerrarAjustes");
    deliver("abrirFicheros", std::string("Kestrel"));
    deliver("abrirMenuAtributcon");
    deliver("abrirMenuCondicion");
    Reader monitors(*window);
    QObject* box = monitors.find(QAccessible::CheckBox, "Physical box 2, open");
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(iface(box)->state().checked);
    press(box);
    // The state is part of the name, so the box can no longer be found as "open"; the pointer kept
    // from before is asked instead.
    EXPECT_EQ(iface(box)->text(QAccessible::Name), "Physical box 2, marked");
    EXPECT_TRUE(iface(box)->state().checked);
    EXPECT_NE(monitors.find(QAccessible::CheckBox, "Stun box 1, open"), nullptr);

    // A list's entry is a group named by its first text, its controls inside.
    deliver("abrirMenuSkillQ");
    deliver("abrirMenuSkill");
    Reader skills(*window);
    QObject* entry = skills.find(QAccessible::Grouping, "Pistols");
    ASSERT_NE(entry, nullptr);
    QObject* roll = skills.find(QAccessible::Button, "Roll Pistols");
    ASSERT_NE(roll, nullptr);
    // Shows that this roll button is inside the "Pistols" entry and not merely somewhere on the
    // panel.
    EXPECT_TRUE(qobject_cast<QWidget*>(entry)->isAncestorOf(qobject_cast<QWidget*>(roll)));
    // This is the parent the accessibility tree reports, which need not be the widget's direct
    // parent.
    QObject* list = iface(entry)->parent()->object();
    EXPECT_EQ(iface(list)->role(), QAccessible::List);
}

TEST_F(Accessibility, TabAndTheArrowKeysGoInReadingOrderAndEnterOrSpacePresses) {
    QApplication::setActiveWindow(window.get());
    // Without a focused widget, the first Tab starts at the beginning of the order.
    if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
    std::vector<std::string> order;
    // Nine buttons and ten Tabs: the last one wraps round to "Kestrel".
    for (int i = 0; i < 10; ++i) {
        QTest::keyClick(window.get(), Qt::Key_Tab);
        order.push_back(focusedName());
    }
    const std::vector<std::string> expected{
        "Kestrel",  "Menu for Kestrel", "Old Tam", "Menu for Old Tam", "New character", "Import",
        "Settings", "Print all",        "Quit",    "Kestrel"};
    ASSERT_EQ(order, expected);
    // Going back from the first button wraps the other way, to the last.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focusedName(), "Quit");
    // Up and Left each go one step back in reading order: from "Quit" to "Print all", then to
    // "Settings".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    EXPECT_EQ(focusedName(), "Settings");
    // Return presses the focused button, which opens the settings.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    window->sync();
    QApplication::processEvents();
    ASSERT_TRUE(node("canvasAjustes").shown);
    // The keyboard is now in the settings, never under their veil.
    EXPECT_EQ(focusedName(), "White");
    // After every step the focus must still be on a widget inside the settings panel, so the
    // arrows cannot lead out to the menu behind it.
    for (int i = 0; i < 30; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        EXPECT_TRUE(node("canvasAjustes").traits().style.find("overlay") != std::string::npos);
        QWidget* at = QApplication::focusWidget();
        ASSERT_NE(at, nullptr);
        EXPECT_TRUE(window->widgetFor(&node("canvasAjustes"))->isAncestorOf(at)) << focusedName();
    }
    deliver("cerrarAjustes");

    // Space switches a toggle: the list of characters to print, every one ticked at first.
    deliver("abrirImprimirVarios");
    // No Tab is sent: opening the panel has itself put the focus on the first toggle.
    QWidget* first = QApplication::focusWidget();
    ASSERT_NE(dynamic_cast<ui::qt::ToggleSwitch*>(first), nullptr) << focusedName();
    ui::Node* tick = ui::toggleOf(&node("canvasImprimirVarios"), 0);
    // The tick has to start on, or the check after Space would prove nothing.
    ASSERT_TRUE(tick && tick->on);
    QTest::keyClick(first, Qt::Key_Space);
    window->sync();
    // Read from the node, so the key has changed the tree and not just the look of the switch.
    EXPECT_FALSE(tick->on);
}

} // namespace
