// The app in its window: presses on real Qt widgets reach the controller, and what the
// controller changes shows in the window's pixels.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "app/app_context.h"
#include "storage/character_file.h"
#include "ui/qt/device_services.h"
#include "ui/qt/label_view.h"
#include "ui/qt/list_view.h"
#include "ui/qt/text_fit.h"
#include "ui/qt/touch_button.h"
#include "ui/qt/window.h"
#include "ui/widgets.h"

namespace {

// The fixture runs the whole app on a directory of its own, with a real window over the same tree.
// Tests change that tree through widgets, handlers or direct calls, then call window->sync() so
// that the widgets match it before anything is read from them.
class WindowApp : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test's name keep the directories of tests running side by side
        // apart. Clearing the directory first drops whatever an interrupted run with the same id
        // left behind.
        dir = std::filesystem::temp_directory_path() /
              ("pocketsheet-gui-" + std::to_string(::getpid()) + "-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // The roster has to be on disk before buildApp. Its entries are numbered from zero, so Old
        // Tam is Per1 and the next character added becomes Per2.
        std::ofstream(dir / "personajes.data") << "Kestrel\nOld Tam\n";
        // buildApp returns an empty string on success and an error text otherwise. A failure here
        // ends SetUp, and the test body is then skipped.
        ASSERT_EQ(buildApp(app, dir, device), "");
        window = std::make_unique<ui::qt::Window>(app.tree, *app.dispatcher, app.platform);
        window->show();
        app.controller->start();
        window->sync();
    }
    void TearDown() override {
        // The window goes first, while the app and the device it was built on still exist.
        window.reset();
        std::filesystem::remove_all(dir);
    }

    // Clicks the Qt widget drawn for button k of a panel, as a finger would.
    void click(const char* panel, int k) {
        // Buttons are counted from zero within the panel, and the panel's name must exist in the
        // tree because the result of find is dereferenced at once. A failed ASSERT in here leaves
        // only this helper, and the calling test goes on.
        ui::Node* node = ui::Tree::widget(*app.tree.find(panel), ui::Kind::Button, k);
        ASSERT_NE(node, nullptr);
        // Syncing before the lookup gives widgets to nodes the test has just shown or added. The
        // sync after the press lets the caller read the result straight away.
        window->sync();
        auto* button = qobject_cast<QAbstractButton*>(window->widgetFor(node));
        ASSERT_NE(button, nullptr) << panel << " button " << k << " has no Qt button";
        button->click();
        window->sync();
    }

    // The colour of the background just inside the canvas's bottom-left corner, where no panel
    // draws anything.
    QColor backgroundPixel() {
        const QImage shot = window->snapshot();
        const QRect canvas = window->canvasGeometry();
        // The sample is taken two pixels in from the canvas's left edge, at half its height. The
        // canvas offset is added because the snapshot covers the whole window.
        return shot.pixelColor(canvas.left() + 2, canvas.top() + canvas.height() / 2);
    }

    std::filesystem::path dir;
    AppContext app;
    ui::qt::QtDevice device;
    // Declared last, so it is destroyed before the app and the device even if TearDown has not
    // reset it.
    std::unique_ptr<ui::qt::Window> window;
};

// Lightness runs from 0 to 255, so the bounds of 200 and 60 tell a light background from a dark
// one without tying the test to an exact shade.
TEST_F(WindowApp, PressingTheBackgroundChoicesRepaintsTheWindowAndKeepsTheChoice) {
    EXPECT_GT(backgroundPixel().lightness(), 200);
    click("canvasMenuPrincipal", 1); // settings
    EXPECT_TRUE(app.tree.find("canvasAjustes")->shown);
    click("canvasAjustes", 1); // black
    click("canvasAjustes", 5); // done
    EXPECT_LT(backgroundPixel().lightness(), 60);
    // The background is the second line of the settings file, so the first is read only to step
    // past it.
    std::ifstream settings(dir / "info.data");
    std::string reserved, background;
    std::getline(settings, reserved);
    std::getline(settings, background);
    EXPECT_EQ(background, "1");
    click("canvasMenuPrincipal", 1);
    click("canvasAjustes", 0); // white again
    click("canvasAjustes", 5);
    EXPECT_GT(backgroundPixel().lightness(), 200);
}

TEST_F(WindowApp, RosterButtonsAreDrawnAndTheirMenuOpensFromTheWindow) {
    ui::Node* menuButton = ui::Tree::widget(*app.tree.find("Per1"), ui::Kind::Button, 1);
    ASSERT_NE(menuButton, nullptr);
    auto* button = qobject_cast<QAbstractButton*>(window->widgetFor(menuButton));
    ASSERT_NE(button, nullptr);
    button->click();
    window->sync();
    EXPECT_TRUE(app.tree.find("canvasMenuPersonaje")->shown);
    // The menu's first label carries the name of the entry it was opened for, which shows that the
    // press reached the second roster entry and not the first.
    EXPECT_EQ(ui::Tree::widget(*app.tree.find("canvasMenuPersonaje"), ui::Kind::Label, 0)->text,
              "Old Tam");
}

TEST_F(WindowApp, ImportFromTheWindowAddsTheCharacterWithItsRosterButtonDrawn) {
    // The picked file lies beside the test's directory, not in it, so the import really brings it
    // in from outside. TearDown clears only the directory, so the test has to remove this file
    // itself.
    const auto picked = dir.parent_path() / (dir.filename().string() + "-Dax.data");
    std::ofstream(picked, std::ios::binary) << storage::formatCharacterFile({});
    // The answer is queued before the press, because the import asks for its file while the press
    // is being handled.
    app.platform.scriptedFileDialogs.queue(picked);
    click("canvasMenuPrincipal", 3); // import
    std::filesystem::remove(picked);
    ui::Node* message = ui::Tree::widget(*app.tree.find("canvasMensaje"), ui::Kind::Label, 0);
    // The character takes the file's name without its extension, so a file ending in "-Dax.data"
    // gives a name ending in "-Dax".
    EXPECT_EQ(message->text, "Imported as " + picked.stem().string());
    ui::Node* added = app.tree.find("Per2");
    ASSERT_NE(added, nullptr);
    EXPECT_NE(window->widgetFor(ui::Tree::widget(*added, ui::Kind::Button, 0)), nullptr);
    click("canvasMensaje", 0);
    EXPECT_FALSE(app.tree.find("canvasMensaje")->shown);
}

// The keys are sent to the field and not to the window, so this covers the path Escape takes while
// someone is typing.
TEST_F(WindowApp, EscapeFromATypedFieldClosesTheOverlayAsTheBackKeyDoes) {
    click("canvasMenuPrincipal", 0); // new character
    ui::Node* overlay = app.tree.find("canvasCrearPersonaje");
    ASSERT_TRUE(overlay->shown);
    auto* field =
        qobject_cast<QLineEdit*>(window->widgetFor(ui::Tree::widget(*overlay, ui::Kind::Input, 0)));
    ASSERT_NE(field, nullptr);
    field->setFocus();
    QTest::keyClicks(field, "Wren");
    QTest::keyClick(field, Qt::Key_Escape);
    window->sync();
    EXPECT_FALSE(overlay->shown);
    EXPECT_TRUE(app.tree.find("canvasMenuPrincipal")->shown);
    // The phone's own Back key does the same on the main menu: it leaves the app.
    QTest::keyClick(window.get(), Qt::Key_Back);
    // The device records the request to quit, so the process keeps running and the test can read
    // it.
    EXPECT_TRUE(device.quitRequested());
}

// Both clicks go to the veil, the widget of the dice panel itself, so only their position tells a
// tap on the card from one beside it.
TEST_F(WindowApp, ATapBesideTheDicePanelClosesItAndOneOnItsCardDoesNot) {
    ui::Node* dice = app.tree.find("canvasLanzarDados");
    app.tree.setShown(*app.tree.find("canvasPersonaje"), true);
    app.controller->sheet().lanzarDados(0, 3, "Reflexes");
    app.tree.setShown(*dice, true);
    window->sync();
    QWidget* veil = window->widgetFor(dice);
    ASSERT_NE(veil, nullptr);
    // childrenRect is in the veil's own coordinates, as the click positions are. Six pixels in
    // from its corner is on the card, while (2, 2) is at the veil's corner, outside it.
    const QRect card = veil->childrenRect();
    QTest::mouseClick(veil, Qt::LeftButton, {}, card.topLeft() + QPoint(6, 6));
    window->sync();
    EXPECT_TRUE(dice->shown) << "a tap on the card's surface keeps it";
    QTest::mouseClick(veil, Qt::LeftButton, {}, QPoint(2, 2));
    window->sync();
    EXPECT_FALSE(dice->shown);
    // Closing the panel also empties the dice it had drawn.
    EXPECT_EQ(app.tree.find("Dados")->children.size(), 0u);
}

TEST_F(WindowApp, TheAttributeTableScrollsToItsLastRowInTheWindow) {
    for (const char* panel :
         {"canvasPersonaje", "canvasPersonajeAtrCon", "canvasPersonajeAtributos"})
        app.tree.setShown(*app.tree.find(panel), true);
    app.tree.setShown(*app.tree.find("canvasMenuPrincipal"), false);
    ui::Node* attributes = app.tree.find("canvasPersonajeAtributos");
    ui::Node* armor = ui::Tree::widget(*attributes, ui::Kind::Label, 68);
    // Labels are found by their index, so this stops the test if a change to the table moves the
    // Armor row.
    ASSERT_EQ(armor->text, "Armor");
    app.tree.setText(*ui::Tree::widget(*attributes, ui::Kind::Label, 69), "7");
    window->sync();
    // Climbs from the label to the nearest container, which is the node drawn as the scrolling
    // list.
    ui::Node* table = armor->parent;
    while (table->kind != ui::Kind::Container)
        table = table->parent;
    auto* list = qobject_cast<QScrollArea*>(window->widgetFor(table));
    ASSERT_NE(list, nullptr);
    QScrollBar* bar = list->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the table is taller than its view";
    // Scrolled by steps to the end, as a finger would drag it: never blank on the way.
    for (int value = 0; value <= bar->maximum(); value += bar->pageStep() / 2) {
        bar->setValue(value);
        window->sync();
        EXPECT_NE(window->widgetFor(armor), nullptr) << "the table lost its widgets at " << value;
    }
    // Opening the last row's editor from the top brings the row into sight under the editor.
    bar->setValue(0);
    window->sync();
    app.controller->handlers().deliver("abrirModificarAtributo", 69);
    window->sync();
    EXPECT_EQ(bar->value(), bar->maximum());
    app.controller->handlers().deliver("cerrarEditor", {});
    window->sync();
    QWidget* caption = window->widgetFor(armor);
    ASSERT_NE(caption, nullptr);
    EXPECT_TRUE(caption->isVisible());
    // The caption's place is mapped into the viewport, and contains asks for the whole row, not
    // just a part of it, to be in sight.
    const QRect inView(caption->mapTo(list->viewport(), QPoint(0, 0)), caption->size());
    EXPECT_TRUE(list->viewport()->rect().contains(inView))
        << "the last row lies at " << inView.y() << " in a view " << list->viewport()->height()
        << " tall";
}

TEST_F(WindowApp, AnEmptyListSaysHowToAddAndANewEntryIsScrolledIntoViewWithItsEditor) {
    for (const char* panel : {"canvasPersonaje", "canvasPersonajeSkillQua", "canvasPersonajeSkill"})
        app.tree.setShown(*app.tree.find(panel), true);
    app.tree.setShown(*app.tree.find("canvasMenuPrincipal"), false);
    app.controller->session().nombreArchivo = "Kestrel";
    ui::Node* list = app.tree.find("padreSkillPersonaje");
    window->sync();
    auto* view = dynamic_cast<ui::qt::ListView*>(window->widgetFor(list));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->emptyHintShown().toStdString(), list->traits().hint);
    EXPECT_NE(list->traits().hint.find("Add skill"), std::string::npos);
    // Twelve entries are enough to outgrow the view. Each press opens the new entry's editor,
    // which is closed before the next press, and numbering from zero makes the last one Skill11.
    for (int i = 0; i < 12; ++i) {
        click("addSkill", 0);
        EXPECT_TRUE(app.tree.find("canvasPersonajeSkillMod")->shown);
        app.controller->handlers().deliver("cerrarEditor", {});
        window->sync();
    }
    EXPECT_TRUE(view->emptyHintShown().isEmpty());
    QWidget* last = window->widgetFor(app.tree.find("Skill11"));
    ASSERT_NE(last, nullptr);
    const QRect inView(last->mapTo(view->viewport(), QPoint(0, 0)), last->size());
    EXPECT_TRUE(view->viewport()->rect().contains(inView))
        << "the new entry lies at " << inView.y() << " in a view " << view->viewport()->height();
    // A bar away from zero shows that the view did scroll, and that the last entry was not in
    // sight merely because all twelve fit.
    EXPECT_GT(view->verticalScrollBar()->value(), 0);
}

TEST_F(WindowApp, NoTextOnTheSheetIsDrawnBelowTheMinimumWithFortyCharacterNames) {
    const std::string forty = "Marguerite Oyelaran-Vasquez of the Dunes";
    ASSERT_EQ(forty.size(), 40u);
    app.controller->session().nombreArchivo = forty;
    app.tree.setShown(*app.tree.find("canvasMenuPrincipal"), false);
    // Each row holds a tab, the section inside it and the call that adds an entry to that section.
    const char* panels[][3] = {
        {"canvasPersonajeSkillQua", "canvasPersonajeSkill", "crearNuevaSkill"},
        {"canvasPersonajeWeapon", "canvasPersonajeWeaponRanged", "crearNuevaRangedWeapon"},
        {"canvasPersonajeAugGear", "canvasPersonajeAug", "crearNuevaAugmentation"}};
    app.tree.setShown(*app.tree.find("canvasPersonaje"), true);
    app.tree.setText(*app.tree.find("sheetCharacterName"), forty);
    for (const auto& [tab, section, add] : panels) {
        SCOPED_TRACE(section);
        app.tree.setShown(*app.tree.find(tab), true);
        app.tree.setShown(*app.tree.find(section), true);
        app.dispatcher->call(add, {});
        app.controller->handlers().deliver("cerrarEditor", {});
        window->sync();
        // Every label of the new entry holds forty characters.
        ui::Node* list = app.tree.find(section);
        ui::Node* entry = nullptr;
        // Every filled container visited overwrites the entry, so the last one visited decides
        // which is used.
        ui::forEachOfKind(*list, ui::Kind::Container, [&](ui::Node& c) {
            if (!c.children.empty()) entry = c.children.back().get();
        });
        ASSERT_NE(entry, nullptr);
        ui::forEachOfKind(*entry, ui::Kind::Label,
                          [&](ui::Node& l) { app.tree.setText(l, forty); });
        window->sync();
        int checked = 0;
        // LabelView has no meta-object of its own: picked out of every widget by dynamic_cast.
        for (QWidget* w : window->findChildren<QWidget*>()) {
            auto* label = dynamic_cast<ui::qt::LabelView*>(w);
            if (!label || !label->isVisibleTo(window.get()) || label->text().isEmpty()) continue;
            const std::string text = label->text().toStdString();
            EXPECT_GE(label->shownPixelSize(), ui::qt::kMinimumTextPixels) << text;
            // Cut short, it ends in an ellipsis: never mid-glyph.
            const QString shown = label->shownText();
            if (shown != label->text()) {
                EXPECT_TRUE(shown.endsWith(QString(QChar(0x2026)))) << text;
            }
            ++checked;
        }
        // The count keeps the loop from passing when it found no labels to check.
        EXPECT_GE(checked, 7) << "the entry's labels and the top bar are drawn";
        // Hiding the tab keeps its labels out of the next section's count.
        app.tree.setShown(*app.tree.find(tab), false);
    }
}

TEST_F(WindowApp, AMarkedMonitorBoxCarriesACrossBesidesItsColour) {
    // Kestrel's Body of 8 opens 12 physical boxes.
    storage::CharacterFile kestrel;
    kestrel.personajeLista = std::vector<std::string>(11);
    kestrel.puntosAtributos[0] = {8, 8};
    kestrel.listaMatrix = std::vector<std::string>(6);
    // The file must be written before abrirFicheros, which opens the character by name.
    ASSERT_TRUE(storage::writeCharacterFile(dir / "Kestrel.data", kestrel).ok);
    ASSERT_EQ(app.controller->handlers().deliver("abrirFicheros", std::string("Kestrel")),
              ui::DeliverResult::Done);
    for (const char* panel : {"canvasPersonajeAtrCon", "canvasPersonajeCondicion"})
        app.tree.setShown(*app.tree.find(panel), true);
    window->sync();
    // The widget is looked up again on each call, so no pointer is held across a press and its
    // sync.
    auto box = [&](int k) {
        return qobject_cast<ui::qt::TouchButton*>(window->widgetFor(
            ui::Tree::widget(*app.tree.find("condicionFisica"), ui::Kind::Button, k)));
    };
    ASSERT_NE(box(0), nullptr);
    EXPECT_FALSE(box(0)->showsMark()) << "an open box";
    click("condicionFisica", 0);
    EXPECT_TRUE(box(0)->showsMark()) << "a marked box";
    // Boxes count from zero, so twelve open ones are 0 to 11 and 17 lies well past them.
    EXPECT_FALSE(box(17)->showsMark()) << "a box beyond the monitor's size";
    // A second press on the same box takes the mark off again.
    click("condicionFisica", 0);
    EXPECT_FALSE(box(0)->showsMark());
}

TEST_F(WindowApp, ANumberFieldOpensTheNumberKeypadAndTakesASignAndTenDigits) {
    for (const char* panel : {"canvasPersonaje", "canvasPersonajeAtrCon",
                              "canvasPersonajeAtributos", "canvasPersonajeAtributosModificar"})
        app.tree.setShown(*app.tree.find(panel), true);
    ui::Node* editor = app.tree.find("canvasPersonajeAtributosModificar");
    ui::Node* node = ui::Tree::widget(*editor, ui::Kind::Input, 0);
    app.tree.setText(*node, "");
    window->sync();
    auto* field = qobject_cast<QLineEdit*>(window->widgetFor(node));
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->inputMethodHints() & Qt::ImhFormattedNumbersOnly);
    field->setFocus();
    // The letter, the point and the space are refused as they are typed. The sign and the first
    // ten digits, 1234567890, stay, and the closing 1234 finds the field full.
    QTest::keyClicks(field, "-12a3.4 5678901234");
    // The node is read without a sync, since typing writes into the tree at once.
    EXPECT_EQ(node->text, "-1234567890");
    // A text field beside it takes anything.
    ui::Node* name = ui::Tree::widget(*app.tree.find("canvasCrearPersonaje"), ui::Kind::Input, 0);
    // The panel is shown before the lookup so that its field has a widget to find.
    app.tree.setShown(*app.tree.find("canvasCrearPersonaje"), true);
    window->sync();
    auto* text = qobject_cast<QLineEdit*>(window->widgetFor(name));
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(text->inputMethodHints() & Qt::ImhFormattedNumbersOnly);
    EXPECT_EQ(text->validator(), nullptr);
}

} // namespace
