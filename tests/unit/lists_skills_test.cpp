// The skills list on the sheet and on the two wizard steps that show it: adding, the editor,
// rolling with the two toggles, and the skill points and karma the wizard's branches charge.
#include <climits>

#include "tests/unit/creation_wizard_fixture.h"
#include "tests/unit/lists_fixture.h"

namespace {

using lists::ListId;

constexpr const char* kEditor = "canvasPersonajeSkillMod";
constexpr const char* kSheet = "canvasPersonajeSkill";
constexpr const char* kKarmaTab = kSkillsTab;

class Skills : public ListsFixture {
  protected:
    storage::CharacterFile::Records& skills() { return records(ListId::Skills); }
    // A skill added and edited through its entry and editor, as a player does it.
    void addSkill(const std::vector<std::string>& texts) {
        call("crearNuevaSkill");
        const std::string entry = "Skill" + std::to_string(skills().size() - 1);
        relay(entry, "modificarSkill");
        type(kEditor, texts);
        apply(kEditor);
    }
    void setToggle(const std::string& entry, int t, bool on) {
        ui::input::switchToggle(app.tree, *app.dispatcher, widget(entry, ui::Kind::Toggle, t), on);
    }
    // A new character walked to the skill allocation step, with its 22 skill points (rows
    // metatype, attributes, magic, skills, resources); or on to the karma step's skills tab,
    // with the stage's 50 karma.
    static constexpr std::int32_t kSkillPoints = 22;
    void toSkillStep() { ASSERT_NO_FATAL_FAILURE(WizardBuilder(app).toStep(kSkillStep)); }
    void toKarmaTab() {
        ASSERT_NO_FATAL_FAILURE(WizardBuilder(app).toStep(kKarmaStep));
        press(kKarmaStep, 3); // Skills
        ASSERT_TRUE(ui::Tree::onScreen(node(kKarmaTab)));
    }
    // On from the skill step to the karma step's skills tab, each Next's question answered.
    void onToKarmaTab() {
        for (const char* step : {kSkillStep, kSpellStep, kQualityStep})
            pressAnswering(step, "Next");
        press(kKarmaStep, 3);
        ASSERT_TRUE(ui::Tree::onScreen(node(kKarmaTab)));
    }
    const Wizard::Budgets& budgets() { return gm().wizard().budgets(); }
    std::string skillPoints() { return labelText(kSkillStep, 0); }
    std::string karma() { return labelText("canvasCrearCosteAdv", 0); }
};

TEST_F(Skills, ANewSkillIsBlankAndItsEditorWritesLabelsAndRecordButNotTheToggles) {
    showOnScreen(kSheet);
    call("crearNuevaSkill");
    EXPECT_EQ(skills(), (storage::CharacterFile::Records{{"", "0", "0", "False", "False"}}));
    EXPECT_EQ(labels("Skill0", 3), (Texts{"", "0", "0"}));
    setToggle("Skill0", 1, true);
    relay("Skill0", "modificarSkill");
    EXPECT_TRUE(node(kEditor).shown);
    EXPECT_EQ(inputs(kEditor, 3), (Texts{"", "0", "0"}));
    type(kEditor, {"Pistols", "4", "9"});
    apply(kEditor);
    EXPECT_FALSE(node(kEditor).shown);
    EXPECT_EQ(labels("Skill0", 3), (Texts{"Pistols", "4", "9"}));
    EXPECT_EQ(skills()[0], (std::vector<std::string>{"Pistols", "4", "9", "False", "True"}));
    // The editor is filled from the entry's labels each time it opens.
    relay("Skill0", "modificarSkill");
    EXPECT_EQ(inputs(kEditor, 3), (Texts{"Pistols", "4", "9"}));
}

TEST_F(Skills, ARollThrowsThePoolPlusTwoAndOneForTheTogglesOfTheEntry) {
    showOnScreen(kSheet);
    addSkill({"Pistols", "4", "6"});
    struct Case {
        bool first, second;
        const char* rolled;
    } cases[] = {{false, false, "Rolled 6 dice. Result:"},
                 {true, false, "Rolled 8 dice. Result:"},
                 {true, true, "Rolled 9 dice. Result:"},
                 {false, true, "Rolled 7 dice. Result:"}};
    for (const Case& c : cases) {
        closeDice();
        setToggle("Skill0", 0, c.first);
        setToggle("Skill0", 1, c.second);
        // The entry counts, not the record: a record out of step changes nothing.
        skills()[0][3] = "False";
        relay("Skill0", "lanzarSkill");
        EXPECT_TRUE(node("canvasLanzarDados").shown);
        EXPECT_EQ(rolled(), c.rolled);
        EXPECT_EQ(rollTitle(), "Pistols");
    }
    // The panel's roll kind: a chain of sixes writes its re-rolls.
    choose(kSheet, 0, 2);
    dice({6, 2, 2, 2, 2, 2, 2, 2, 2, 3});
    relay("Skill0", "lanzarSkill");
    EXPECT_EQ(labelText("canvasLanzarDados", 4), "Re-Rolls: 1");
}

TEST_F(Skills, NoRollFromAHiddenPanelAPoolThatIsNoNumberOrOneTooLargeToThrow) {
    showOnScreen(kSheet);
    // A pool the editor would refuse can still come from a file: it is not thrown, and the
    // message says why.
    addSkill({"Pistols", "4", "6"});
    app.tree.setText(widget("Skill0", ui::Kind::Label, 2), "six");
    relay("Skill0", "lanzarSkill");
    EXPECT_FALSE(node("canvasLanzarDados").shown);
    EXPECT_EQ(labelText("canvasMensaje", 0),
              "Not rolled: the dice pool \"six\" is not a whole number");
    call("cerrarMensaje");
    addSkill({"Dodge", "4", "1000000"});
    setToggle("Skill1", 0, true);
    relay("Skill1", "lanzarSkill");
    EXPECT_FALSE(node("canvasLanzarDados").shown);
    EXPECT_TRUE(node("canvasMensaje").shown);
    call("cerrarMensaje");
    addSkill({"Running", "2", "5"});
    // Skill entries on the wizard's steps do not roll.
    hide(kSheet);
    relay("Skill2", "lanzarSkill");
    EXPECT_FALSE(node("canvasLanzarDados").shown);
    EXPECT_FALSE(node("canvasMensaje").shown);
}

TEST_F(Skills, OnTheSheetTheTogglesChangeOnlyTheRecord) {
    showOnScreen(kSheet);
    call("crearNuevaSkill");
    setToggle("Skill0", 0, true);
    EXPECT_EQ(skills()[0][3], "True");
    setToggle("Skill0", 0, false);
    setToggle("Skill0", 1, true);
    EXPECT_EQ(skills()[0], (std::vector<std::string>{"", "0", "0", "False", "True"}));
    // Nothing charged: the wizard's budgets, never opened, stay at nothing.
    EXPECT_EQ(budgets().puntosSkill, 0);
    EXPECT_EQ(budgets().puntosKarma2, 0);
}

TEST_F(Skills, OnTheSkillStepAnApplyChargesTheChangeOfTheRatingAndTogglesCostAPoint) {
    toSkillStep();
    call("crearNuevaSkill");
    EXPECT_EQ(budgets().puntosSkill, kSkillPoints) << "adding is free on this step";
    EXPECT_EQ(node("Skill0").parent, &node("padreSkillCrear"));
    // Each apply charges the new rating minus the one applied before.
    const struct {
        const char* rating;
        std::int32_t spent;
    } applies[] = {{"4", 4}, {"5", 5}, {"5", 5}, {"2", 2}, {"0", 0}, {"3", 3}};
    for (const auto& a : applies) {
        relay("Skill0", "modificarSkill");
        type(kEditor, {"Pistols", a.rating, "8"});
        apply(kEditor);
        EXPECT_EQ(budgets().puntosSkill, kSkillPoints - a.spent) << a.rating;
        EXPECT_EQ(skillPoints(), "Skill points: " + std::to_string(kSkillPoints - a.spent));
    }
    setToggle("Skill0", 0, true);
    EXPECT_EQ(skillPoints(), "Skill points: " + std::to_string(kSkillPoints - 4));
    setToggle("Skill0", 0, false);
    EXPECT_EQ(skillPoints(), "Skill points: " + std::to_string(kSkillPoints - 3))
        << "switching off gives the point back";
    setToggle("Skill0", 1, true);
    EXPECT_EQ(budgets().puntosSkill, kSkillPoints - 4);
    setToggle("Skill0", 1, false);
    EXPECT_EQ(budgets().puntosSkill, kSkillPoints - 3);
    EXPECT_EQ(skills()[0], (std::vector<std::string>{"Pistols", "3", "8", "False", "False"}));
}

TEST_F(Skills, ARatingThatIsNoWholeNumberChangesNothingAndKeepsTheEditorOpen) {
    toSkillStep();
    for (const char* step : {kSkillStep, kKarmaTab}) {
        SCOPED_TRACE(step);
        if (step == kKarmaTab) onToKarmaTab();
        call("crearNuevaSkill");
        const int x = static_cast<int>(skills().size()) - 1;
        const std::string entry = "Skill" + std::to_string(x);
        relay(entry, "modificarSkill");
        type(kEditor, {"Pistols", "four", "7"});
        apply(kEditor);
        EXPECT_TRUE(node(kEditor).shown);
        EXPECT_EQ(labels(entry, 3), (Texts{"", "0", "0"}));
        EXPECT_EQ(skills()[static_cast<std::size_t>(x)][0], "");
        EXPECT_EQ(budgets().puntosSkill, kSkillPoints);
        EXPECT_EQ(budgets().puntosKarma2, step == kSkillStep ? 0 : 47)
            << "the karma stage not yet entered, then a new skill's 3";
        call("cerrarLanzarDados");
        call("cerrarEditor");
    }
    // On the karma tab the rating kept in the record must be a number too.
    skills().back()[1] = "x";
    relay("Skill" + std::to_string(skills().size() - 1), "modificarSkill");
    type(kEditor, {"Pistols", "2", "7"});
    apply(kEditor);
    EXPECT_TRUE(node(kEditor).shown);
    EXPECT_EQ(budgets().puntosKarma2, 47);
}

TEST_F(Skills, OnTheKarmaTabASkillCostsThreeAndARatingFiveTimesEachPointItReaches) {
    toKarmaTab();
    call("crearNuevaSkill");
    EXPECT_EQ(karma(), "Karma Points: 47");
    EXPECT_EQ(node("Skill0").parent, &node("padreSkillCrear2"));
    auto applyRating = [&](const char* rating) {
        relay("Skill0", "modificarSkill");
        type(kEditor, {"Pistols", rating, "6"});
        apply(kEditor);
    };
    const struct {
        const char* rating;
        std::int32_t left;
    } applies[] = {
        {"3", 17}, // 0 to 3: 5 + 10 + 15
        {"4", -3}, // 3 to 4: 20
        {"3", 17}, // 4 back to 3 returns 20
        {"4", -3}, //
        {"4", -3}, // unchanged: nothing
        {"1", 42}, // 4 to 1 returns 20 + 15 + 10
    };
    for (const auto& a : applies) {
        applyRating(a.rating);
        EXPECT_EQ(budgets().puntosKarma2, a.left) << a.rating;
    }
    EXPECT_EQ(karma(), "Karma Points: 42");
    // Below the rating the entry began the stage with (0 for a skill new here): refused.
    applyRating("-1");
    EXPECT_TRUE(node(kEditor).shown);
    EXPECT_EQ(skills()[0][1], "1");
    EXPECT_EQ(budgets().puntosKarma2, 42);
    hide(kEditor);
    setToggle("Skill0", 0, true);
    setToggle("Skill0", 1, true);
    EXPECT_EQ(budgets().puntosKarma2, 32);
    setToggle("Skill0", 0, false);
    EXPECT_EQ(karma(), "Karma Points: 37");
}

} // namespace
