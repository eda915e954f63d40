// The Back key in the wizard: a step goes back through its own back handler, a tab of a step
// back to its step; and Back never reaches beneath the topmost overlay.
#include "tests/unit/app_fixture.h"

#include "Scripts/creation/wizard_steps.h"

namespace {

class BackKey : public AppFixture {
  protected:
    void SetUp() override {
        AppFixture::SetUp();
        start();
    }
    void back() { ui::input::back(*app.dispatcher); }
    void showWizard(const char* panel) {
        app.tree.setShown(node("canvasMenuPrincipal"), false);
        app.tree.setShown(node("canvasCrearPersonaje2"), true);
        // A tab nested in its step is on screen with it.
        for (ui::Node* n = &node(panel); n && n != &node("canvasCrearPersonaje2"); n = n->parent)
            app.tree.setShown(*n, true);
    }
};

TEST_F(BackKey, ATabOfAStepGoesBackToItsStep) {
    const std::pair<const char*, const char*> cases[] = {
        {"canvasCrearAtri2", "canvasCrearCosteAdv"},
        {"canvasCrearSkill2", "canvasCrearCosteAdv"},
    };
    for (const auto& [tab, step] : cases) {
        showWizard(tab);
        back();
        EXPECT_FALSE(node(tab).shown) << tab;
        EXPECT_TRUE(node(step).shown) << tab;
        EXPECT_TRUE(node("canvasCrearPersonaje2").shown) << "Back stays in the wizard";
        app.tree.setShown(node(step), false);
    }
    EXPECT_FALSE(device.quitRequested());
}

TEST_F(BackKey, OnTheGearStepBackClosesTheOpenTabThenLeavesTheStep) {
    // Tab 2 is the armor tab, tab 4 the vehicle fields.
    for (const auto& [button, tab] :
         {std::pair{2, "canvasCrearGearArmor"}, std::pair{4, "canvasCrearGearVehicle"}}) {
        showWizard("canvasCrearGear");
        ui::input::press(*app.dispatcher,
                         *ui::Tree::widget(node("canvasCrearGear"), ui::Kind::Button, button));
        ASSERT_TRUE(ui::Tree::onScreen(node(tab))) << tab;
        back();
        // The step as it is entered: no tab open, none marked, the hint saying what to do.
        EXPECT_FALSE(node(tab).shown) << tab;
        EXPECT_TRUE(node("canvasCrearGear").shown) << tab;
        for (int t = 0; t < 6; ++t)
            EXPECT_TRUE(ui::sameColour(
                ui::Tree::widget(node("canvasCrearGear"), ui::Kind::Button, t)->traits().colour,
                ui::kWhite))
                << tab << " " << t;
        EXPECT_TRUE(node("gearNoTabHint").shown) << tab;
        back();
        EXPECT_FALSE(node("canvasCrearGear").shown) << tab;
        EXPECT_TRUE(node("canvasCrearCosteAdv").shown) << tab;
        EXPECT_TRUE(node("canvasCrearPersonaje2").shown) << "Back stays in the wizard";
        app.tree.setShown(node("canvasCrearCosteAdv"), false);
    }
}

TEST_F(BackKey, AStepOnScreenDeliversItsOwnBackHandler) {
    // Each step's back handler belongs to the wizard; Back runs exactly that handler, so it
    // must leave the step as that handler does.
    int checked = 0;
    for (const creation::WizardPanel& row : creation::kWizardPanels) {
        if (row.role != creation::PanelRole::Step || !gm().handlers().lookup(row.back)) continue;
        const std::string step(row.panel);
        showWizard(step.c_str());
        back();
        if (step == "canvasDefineRole2") {
            // Leaving the role step discards the character: Back asks first.
            EXPECT_TRUE(node("canvasConfirmar").shown);
            EXPECT_TRUE(node(step).shown);
            call("confirmarBorrado");
        }
        EXPECT_FALSE(node(step).shown) << step << " stays after Back";
        for (auto& child : node("canvasCrearPersonaje2").children)
            app.tree.setShown(*child, false);
        ++checked;
    }
    if (checked == 0) GTEST_SKIP() << "no wizard step has its back handler yet";
}

TEST_F(BackKey, AMessageOverAnEditorClosesFirstThenTheEditor) {
    app.tree.setShown(node("canvasMenuPrincipal"), false);
    app.tree.setShown(node("canvasPersonaje"), true);
    app.tree.setShown(node("canvasPersonajeAtrCon"), true);
    app.tree.setShown(node("canvasPersonajeAtributos"), true);
    app.tree.setShown(node("canvasPersonajeArmorMod"), true);
    call("mostrarMensaje", "Saved elsewhere");
    back();
    EXPECT_FALSE(node("canvasMensaje").shown);
    EXPECT_TRUE(node("canvasPersonajeArmorMod").shown);
    back();
    EXPECT_FALSE(node("canvasPersonajeArmorMod").shown);
    EXPECT_TRUE(node("canvasPersonaje").shown);
    EXPECT_FALSE(device.quitRequested());
}

} // namespace
