// The sheet's frame in the window: a finger on a tab or section button reaches that button,
// although the full-height tab and section panels lie over the same canvas.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include <filesystem>
#include <fstream>

#include "app/app_context.h"
#include "ui/qt/device_services.h"
#include "ui/qt/window.h"

namespace {

// Starts the whole app on a temporary directory holding one character, opens it on its sheet and
// clicks the sheet's buttons by their position in the window. A click goes to whatever widget lies
// at the button's centre, and the test then reads the tree to see which panel came up. The taps
// build on one another: a section row is pressed after its tab has been opened.
class SheetFrameWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("pocketsheet-gui-sheet-frame-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // Each stream is a temporary that closes at the end of its statement, so both files are
        // complete before the app is built and started.
        std::ofstream(dir / "personajes.data") << "Mara\n";
        std::ofstream(dir / "Mara.data") << "1\n11\n\n\n\n\n\n\n\n\n\n\n\n";
        ASSERT_EQ(buildApp(app, dir, device), "");
        window = std::make_unique<ui::qt::Window>(app.tree, *app.dispatcher, app.platform);
        window->show();
        app.controller->start();
        app.controller->handlers().deliver("abrirFicheros", "Mara");
        window->sync();
    }
    void TearDown() override {
        // The window goes first, while the tree and dispatcher it was given still exist.
        window.reset();
        std::filesystem::remove_all(dir);
    }

    // Clicks the middle of button k of a row where the finger would, through the window.
    void tap(const char* row, int k) {
        ui::Node* node = ui::Tree::widget(*app.tree.find(row), ui::Kind::Button, k);
        ASSERT_NE(node, nullptr);
        window->sync();
        QWidget* button = window->widgetFor(node);
        ASSERT_NE(button, nullptr) << row << " " << k;
        const QPoint centre = button->mapTo(window.get(), button->rect().center());
        QWidget* hit = window->childAt(centre);
        ASSERT_NE(hit, nullptr);
        // childAt gives the innermost child, which may lie inside the button, so a descendant
        // counts too. A miss is recorded without stopping, and the click still lands on the
        // covering widget.
        EXPECT_TRUE(hit == button || button->isAncestorOf(hit))
            << row << " " << k << " is covered by " << hit->metaObject()->className();
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(window.get(), centre));
        window->sync();
    }
    // Reads the panel's own flag, so a hidden parent would not make this false.
    bool shown(const char* panel) { return app.tree.find(panel)->shown; }

    std::filesystem::path dir;
    AppContext app;
    ui::qt::QtDevice device;
    std::unique_ptr<ui::qt::Window> window;
};

TEST_F(SheetFrameWindow, TabsAndSectionButtonsTakeTheirPressesAboveThePanels) {
    tap("sheetTabBar", 3);
    EXPECT_TRUE(shown("canvasPersonajeWeapon"));
    tap("combatSections", 2);
    EXPECT_TRUE(shown("canvasPersonajeArmor"));
    // The armor panel is still up, so this press checks the tab bar over an open section.
    tap("sheetTabBar", 1);
    EXPECT_TRUE(shown("canvasPersonajeAtrCon"));
    tap("statsSections", 1);
    EXPECT_TRUE(shown("canvasPersonajeCondicion"));
    tap("sheetTopBar", 0);
    EXPECT_TRUE(shown("canvasMenuPrincipal"));
}

} // namespace
