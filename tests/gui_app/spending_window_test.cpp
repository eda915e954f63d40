// The spending steps in the window: a finger on a counter's plus button far down the scrolled
// worksheet and on a quality's toggle reaches the controller, and the budget stays in view.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QScrollArea>
#include <QScrollBar>

#include <filesystem>

#include <unistd.h>

#include "app/app_context.h"
#include "tests/unit/creation_wizard_fixture.h"
#include "ui/qt/device_services.h"
#include "ui/qt/window.h"
#include "ui/widgets.h"

namespace {

class SpendingWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("pocketsheet-gui-spending-" + std::to_string(::getpid()) + "-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        ASSERT_EQ(buildApp(app, dir, device), "");
        window = std::make_unique<ui::qt::Window>(app.tree, *app.dispatcher, app.platform);
        window->show();
        app.controller->start();
    }
    void TearDown() override {
        window.reset();
        std::filesystem::remove_all(dir);
    }
    // A new character walked to `step` (22 skill points, 20 quality karma).
    void showStep(const char* step) {
        ASSERT_NO_FATAL_FAILURE(WizardBuilder(app, "Sable").toStep(step));
        window->sync();
    }
    // The Qt widget drawn for widget k of `kind` in `panel`, clicked as a finger would.
    void click(const char* panel, ui::Kind kind, int k) {
        ui::Node* node = ui::widgetOf(app.tree.find(panel), kind, k);
        ASSERT_NE(node, nullptr);
        window->sync();
        auto* button = qobject_cast<QAbstractButton*>(window->widgetFor(node));
        ASSERT_NE(button, nullptr) << panel << " " << k << " has no Qt widget";
        button->click();
        window->sync();
    }
    // Scrolls the first container of `panel` (its worksheet or its qualities) to the end.
    void scrollToEnd(const char* panel) {
        auto* area = qobject_cast<QScrollArea*>(
            window->widgetFor(ui::widgetOf(app.tree.find(panel), ui::Kind::Container, 0)));
        ASSERT_NE(area, nullptr);
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        window->sync();
    }
    std::string label(const char* panel, int k) {
        return ui::textOf(ui::labelOf(app.tree.find(panel), k));
    }
    // Whether label k of `panel` is drawn inside the canvas.
    bool inView(const char* panel, int k) {
        QWidget* w = window->widgetFor(ui::labelOf(app.tree.find(panel), k));
        if (!w || !w->isVisible()) return false;
        const QRect r(w->mapTo(window.get(), QPoint(0, 0)), w->size());
        return window->canvasGeometry().contains(r);
    }

    std::filesystem::path dir;
    AppContext app;
    ui::qt::QtDevice device;
    std::unique_ptr<ui::qt::Window> window;
};

TEST_F(SpendingWindow, TheLastCounterIsReachedByScrollingAndTheBudgetStaysInView) {
    showStep("canvasCrearSkill");
    click("canvasCrearSkill", ui::Kind::Button, 2); // Bows' plus
    EXPECT_EQ(label("canvasCrearSkill", 13), "1");
    scrollToEnd("canvasCrearSkill");
    click("canvasCrearSkill", ui::Kind::Button, 2 + 2 * 87); // the last counter's plus
    EXPECT_EQ(label("canvasCrearSkill", 498), "1");
    EXPECT_EQ(label("canvasCrearSkill", 0), "Skill points: 20");
    EXPECT_TRUE(inView("canvasCrearSkill", 0));
    EXPECT_FALSE(inView("canvasCrearSkill", 13)) << "Bows has scrolled away";
}

TEST_F(SpendingWindow, AQualityToggleFarDownChargesItsPrice) {
    showStep("canvasCualidades");
    scrollToEnd("canvasCualidades");
    click("canvasCualidades", ui::Kind::Toggle, 77); // Lone Wolf gives 8
    EXPECT_EQ(label("canvasCualidades", 1), "Karma Points: 28");
    EXPECT_TRUE(inView("canvasCualidades", 1));
}

} // namespace
