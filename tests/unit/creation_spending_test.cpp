// The spending steps of the wizard: the skill counters and their toggles, the spells step, the
// qualities and the karma stage's four tabs, driven through the real layout's buttons, toggles
// and fields. Budgets are checked against tables of cases; the long random walk over the whole
// wizard is wizard_walk_test.cpp.
#include <map>
#include <set>

#include "Scripts/creation/karma_prices.h"
#include "Scripts/creation/quality_prices.h"
#include "Scripts/creation/skill_counters.h"
#include "storage/character_file.h"
#include "tests/unit/creation_wizard_fixture.h"
#include "tests/unit/lists_fixture.h"
#include "text/numbers.h"
#include "ui/widgets.h"

namespace {

using creation::SkillPanel;
using lists::ListId;

// ---- The pure rules ----

TEST(SkillCounters, ArgumentsAndValueLabelsOfEachBlock) {
    const struct {
        int k, y, stepLabel, tabLabel;
    } cases[] = {
        {0, 12, 13, 9},      {1, 17, 18, 14},     {69, 357, 358, 354}, {70, 371, 373, 369},
        {83, 462, 464, 460}, {84, 477, 480, 476}, {87, 495, 498, 494},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(creation::counterArgument(c.k), c.y) << c.k;
        EXPECT_EQ(creation::counterOfArgument(c.y), c.k) << c.y;
        EXPECT_EQ(creation::counterValueLabel(c.k, SkillPanel::Step), c.stepLabel) << c.k;
        EXPECT_EQ(creation::counterValueLabel(c.k, SkillPanel::KarmaTab), c.tabLabel) << c.k;
    }
    // Between, around and past the blocks no argument addresses a counter.
    for (int y : {-5, 0, 11, 13, 362, 367, 370, 372, 469, 476, 478, 501, 502, 100000})
        EXPECT_EQ(creation::counterOfArgument(y), std::nullopt) << y;
    EXPECT_EQ(creation::counterArgument(88), std::nullopt);
    EXPECT_EQ(creation::counterArgument(-1), std::nullopt);
}

TEST(QualityPrices, FixedTypedAndNoQuality) {
    const struct {
        int x;
        std::optional<std::int32_t> price;
        std::optional<int> field;
        bool positive;
    } cases[] = {
        {0, 4, {}, true},    {17, 36, {}, true},  {35, 12, {}, true}, {39, 24, {}, true},
        {40, 2, {}, false},  {45, 12, {}, false}, {46, {}, 0, false}, {57, {}, 1, false},
        {60, {}, 2, false},  {62, 0, {}, false},  {77, 8, {}, false}, {78, {}, {}, false},
        {-1, {}, {}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(creation::fixedQualityPrice(c.x), c.price) << c.x;
        EXPECT_EQ(creation::typedValueField(c.x), c.field) << c.x;
        EXPECT_EQ(creation::isPositiveQuality(c.x), c.positive) << c.x;
    }
    EXPECT_EQ(creation::qualityEffect(17, 36, 1), -36);
    EXPECT_EQ(creation::qualityEffect(45, 12, 2), 24);
}

TEST(KarmaPrices, RaisingToRCostsFiveTimesREachPointAndLoweringGivesItBack) {
    const struct {
        std::int32_t from, to, karma;
    } cases[] = {
        {0, 1, 5}, {1, 2, 10}, {3, 4, 20},  {4, 3, -20},  {0, 3, 30},
        {3, 3, 0}, {-2, 1, 5}, {-3, -1, 0}, {2, -2, -15},
    };
    for (const auto& c : cases)
        EXPECT_EQ(creation::karmaForChange(c.from, c.to), c.karma) << c.from << " to " << c.to;
    // Taken far up and back down again, it costs nothing, however large the numbers.
    const std::int32_t up = creation::karmaForChange(0, INT32_MAX);
    const std::int32_t down = creation::karmaForChange(INT32_MAX, 0);
    EXPECT_EQ(static_cast<std::uint32_t>(up) + static_cast<std::uint32_t>(down), 0u);
}

// ---- The steps on the real layout ----

class Spending : public ListsFixture {
  protected:
    void SetUp() override {
        ListsFixture::SetUp();
        // Every button and input of the spending steps, found once by what it is bound to.
        for (const char* panel : {kSkillStep, kSpellStep, kQualityStep, kKarmaStep, kGear}) {
            ui::forEachOfKind(node(panel), ui::Kind::Button, [&](ui::Node& b) {
                controls[{b.traits().binding.method, b.traits().binding.arg.value_or(-1)}]
                    .push_back(&b);
            });
            ui::forEachOfKind(node(panel), ui::Kind::Input, [&](ui::Node& in) {
                controls[{in.traits().binding.method, in.traits().binding.arg.value_or(-1)}]
                    .push_back(&in);
            });
        }
    }

    // A new character on the skill allocation step with kSkillPoints to spend: a caster's
    // ("Full: 3 Magic", six spells to choose), Body 3, Agility 4, Reaction 2, Strength 3,
    // Willpower 5, Logic 4, Intuition 3, Charisma 2, the ninth 1, and ¥6,000.
    static constexpr std::int32_t kSkillPoints = 22;
    WizardBuilder newCharacter() {
        return std::move(WizardBuilder(app)
                             .priorities({1, 4, 2, 3, 5})
                             .magic(1)
                             .attributes({3, 4, 2, 3, 5, 4, 3, 2, 1}));
    }
    void enterSkillStep() { ASSERT_NO_FATAL_FAILURE(newCharacter().toStep(kSkillStep)); }
    // The skill points left, as the wizard's books hold them.
    std::int32_t skillPoints() { return gm().wizard().budgets().puntosSkill; }
    // Walks the steps forward from the skill allocation step to the karma step.
    void walkToKarmaStep() {
        tap(kSkillStep, "siguienteSkill");
        tap(kSpellStep, "siguienteSpell");
        tap(kQualityStep, "siguienteCualidades");
    }

    ui::Node& control(const std::string& handler, int arg = -1) {
        auto it = controls.find({handler, arg});
        EXPECT_NE(it, controls.end()) << handler << " " << arg;
        return *it->second.front();
    }
    // Presses the button bound to `handler` (with `arg`) on `panel`: the one on that panel. A
    // step's next handler is its Next button, whose question about what is left is answered
    // Go on.
    void tap(const std::string& panel, const std::string& handler, int arg = -1) {
        if (const creation::WizardPanel* step = creation::findPanel(panel);
            step && step->next == handler) {
            tap(panel, "avanzarPaso");
            if (node("canvasConfirmar").shown) press("canvasConfirmar", 1);
            return;
        }
        auto it = controls.find({handler, arg});
        ASSERT_NE(it, controls.end()) << handler << " " << arg;
        for (ui::Node* b : it->second)
            if (ui::isInside(*b, node(panel))) {
                ui::input::press(*app.dispatcher, *b);
                return;
            }
        FAIL() << handler << " " << arg << " not on " << panel;
    }
    void flip(const std::string& panel, int toggle, bool on) {
        ui::input::switchToggle(app.tree, *app.dispatcher, widget(panel, ui::Kind::Toggle, toggle),
                                on);
    }
    void confirm(const std::string& panel, int field, const std::string& text) {
        ui::Node& in = widget(panel, ui::Kind::Input, field);
        ASSERT_TRUE(ui::input::type(app.tree, in, text));
        ui::input::submit(*app.dispatcher, in);
    }
    void editSkill(int entry, const std::string& rating) {
        relay("Skill" + std::to_string(entry), "modificarSkill");
        type(kSkillEditor, {"Skill " + std::to_string(entry), rating, "4"});
        apply(kSkillEditor);
        hide(kSkillEditor); // a refused rating leaves it open
    }

    std::string label(const std::string& panel, int k) { return labelText(panel, k); }
    bool warns(const std::string& panel, int k) {
        const std::string& style = widget(panel, ui::Kind::Label, k).traits().style;
        return (" " + style + " ").find(" warn ") != std::string::npos;
    }
    std::string karma() { return label(kKarmaStep, 0); }

    std::map<std::pair<std::string, int>, std::vector<ui::Node*>> controls;
};

TEST_F(Spending, EveryCounterButtonAddressesACounterWhoseLabelIsOnBothSkillPanels) {
    for (const auto& [panel, plus, minus, which] :
         {std::tuple{kSkillStep, "sumarSkill", "restarSkill", SkillPanel::Step},
          std::tuple{kSkillsTab, "sumarSkill2", "restarSkill2", SkillPanel::KarmaTab}}) {
        std::set<int> raised, lowered;
        ui::forEachOfKind(node(panel), ui::Kind::Button, [&](ui::Node& b) {
            const bool isPlus = b.traits().binding.method == plus,
                       isMinus = b.traits().binding.method == minus;
            if (!isPlus && !isMinus) return;
            const auto k = creation::counterOfArgument(b.traits().binding.arg.value_or(-1));
            ASSERT_TRUE(k.has_value()) << panel << " " << b.traits().binding.arg.value_or(-1);
            (isPlus ? raised : lowered).insert(*k);
            // Its value label is a counter's on both panels: a number, in the counter's row.
            for (const auto& [other, where] : {std::pair{kSkillStep, SkillPanel::Step},
                                               std::pair{kSkillsTab, SkillPanel::KarmaTab}}) {
                ui::Node* l = ui::labelOf(&node(other), creation::counterValueLabel(*k, where));
                ASSERT_NE(l, nullptr) << other << " counter " << *k;
                EXPECT_EQ(l->text, "0") << other << " counter " << *k;
            }
            // The label sits in the same row as the button on the button's own panel.
            ui::Node* own = ui::labelOf(&node(panel), creation::counterValueLabel(*k, which));
            EXPECT_EQ(own->parent, b.parent) << panel << " counter " << *k;
        });
        EXPECT_EQ(raised.size(), 88u) << panel;
        EXPECT_EQ(lowered.size(), 88u) << panel;
    }
    // Toggle 2k of the step sends k; toggle 2k of the tab sends 2k.
    for (int k : {0, 1, 69}) {
        EXPECT_EQ(widget(kSkillStep, ui::Kind::Toggle, 2 * k).traits().binding.arg, k);
        EXPECT_EQ(widget(kSkillsTab, ui::Kind::Toggle, 2 * k).traits().binding.arg, 2 * k);
    }
}

TEST_F(Spending, BothQualityPanelsHold78UniquelyNamedTogglesWithTheirTypedFields) {
    for (const auto& [panel, handler, input] :
         {std::tuple{kQualityStep, "seleccionarCualidad", "inputCualidad"},
          std::tuple{kQualitiesTab, "seleccionarCualidad2", "inputCualidad2"}}) {
        EXPECT_EQ(ui::countOf(&node(panel), ui::Kind::Toggle), 78) << panel;
        std::set<std::string> names;
        for (int i = 0; i < 78; ++i) {
            ui::Node& t = widget(panel, ui::Kind::Toggle, i);
            EXPECT_EQ(t.traits().binding.method, handler);
            EXPECT_EQ(t.traits().binding.arg, i);
            names.insert(ui::textOf(ui::labelOf(&t, 0)));
        }
        EXPECT_EQ(names.size(), 78u) << panel;
        EXPECT_EQ(names.count(""), 0u) << panel;
        EXPECT_EQ(ui::textOf(ui::labelOf(&widget(panel, ui::Kind::Toggle, 0), 0)), "Light Sleeper");
        EXPECT_EQ(ui::textOf(ui::labelOf(&widget(panel, ui::Kind::Toggle, 77), 0)), "Lone Wolf");
        const int typed[] = {46, 57, 60};
        for (int f = 0; f < 3; ++f) {
            ui::Node& in = widget(panel, ui::Kind::Input, f);
            EXPECT_EQ(in.traits().binding.method, input);
            EXPECT_EQ(in.traits().binding.arg, typed[f]);
            // In the typed quality's own row.
            EXPECT_EQ(in.parent, widget(panel, ui::Kind::Toggle, typed[f]).parent);
        }
    }
    EXPECT_EQ(label(kQualityStep, 1), "Karma Points: 20");
}

TEST_F(Spending, KarmaStepPositionsAndTabs) {
    const char* tabs[] = {"abrirAtributos2", "abrirCualidades2", "abrirSpells2", "abrirSkill2"};
    for (int b = 0; b < 4; ++b)
        EXPECT_EQ(widget(kKarmaStep, ui::Kind::Button, b).traits().binding.method, tabs[b]);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(control("sumarAtributo2", 2 + 4 * i).parent,
                  ui::labelOf(&node(kAttributesTab), 2 + 4 * i)->parent);
    }
    EXPECT_EQ(label(kAttributesTab, 38), "Cash ¥");
    EXPECT_EQ(label(kAttributesTab, 39), "Credit ¥");
    // No visible button adds a blank card whose text would never be kept.
    EXPECT_EQ(controls.count({"crearSpell2", -1}), 0u);
    EXPECT_EQ(controls.count({"annadirSpellCombat", -1}), 0u);
}

TEST_F(Spending, CountersMoveOnePointEachAndWriteTheirLabels) {
    enterSkillStep();
    const struct {
        const char* handler;
        int y;
        std::int32_t spent;
        int k; // -1: no counter
        std::int32_t value;
    } taps[] =
        {
            {"sumarSkill", 12, 1, 0, 1},   {"sumarSkill", 371, 2, 70, 1},
            {"sumarSkill", 477, 3, 84, 1}, {"sumarSkill", 495, 4, 87, 1},
            {"restarSkill", 17, 4, 1, 0}, // no lower than 0: nothing given back
            {"restarSkill", 12, 3, 0, 0},  {"sumarSkill", 13, 3, -1, 0}, // no counter: no point
            {"restarSkill", 13, 3, -1, 0},
        };
    for (const auto& t : taps) {
        SCOPED_TRACE(testing::Message() << t.handler << " " << t.y);
        if (t.k >= 0)
            tap(kSkillStep, t.handler, t.y);
        else
            app.dispatcher->call(t.handler, t.y); // no button sends it
        EXPECT_EQ(label(kSkillStep, 0), "Skill points: " + std::to_string(kSkillPoints - t.spent));
        EXPECT_EQ(gm().session().character.listaSkills.size(), static_cast<std::size_t>(t.spent))
            << "each point is one of the kept skills'";
        if (t.k < 0) continue;
        for (const auto& [panel, which] :
             {std::pair{kSkillStep, SkillPanel::Step}, std::pair{kSkillsTab, SkillPanel::KarmaTab}})
            EXPECT_EQ(label(panel, creation::counterValueLabel(t.k, which)),
                      std::to_string(t.value));
    }
    EXPECT_EQ(label(kSkillStep, 480), "1");
    EXPECT_EQ(label(kSkillStep, 498), "1");
    // Each counter above 0 is a skill of its name, its pool the rating and its hint attribute
    // (Intuition 3), shown among the skills kept; the one taken back to 0 is gone.
    EXPECT_EQ(gm().session().character.listaSkills,
              (storage::CharacterFile::Records{{"Street rumours", "1", "4", "False", "False"},
                                               {"Native language", "1", "4", "False", "False"},
                                               {"Sign language", "1", "4", "False", "False"}}));
    EXPECT_EQ(labels("Skill2", 3), (Texts{"Sign language", "1", "4"}));
    EXPECT_EQ(node("padreSkillCrear").children.size(), 3u);
}

TEST_F(Spending, APricedToggleChargesWhenItTurnsOnAndRefundsWhenItTurnsOff) {
    enterSkillStep();
    // A specialty of a skill the character does not have buys nothing.
    flip(kSkillStep, 4, true); // x = 2
    EXPECT_FALSE(widget(kSkillStep, ui::Kind::Toggle, 4).on);
    EXPECT_EQ(skillPoints(), kSkillPoints);
    tap(kSkillStep, "sumarSkill", 22); // Handguns at 1
    flip(kSkillStep, 4, true);
    EXPECT_EQ(skillPoints(), kSkillPoints - 2);
    EXPECT_EQ(gm().session().character.listaSkills[0][3], "True") << "the skill's specialty";
    EXPECT_TRUE(widget("Skill0", ui::Kind::Toggle, 0).on);
    // Its handler run again, with no change of the toggle, charges nothing more.
    app.dispatcher->call("seleccionarAtributoSepecial", 2);
    EXPECT_EQ(skillPoints(), kSkillPoints - 2);
    flip(kSkillStep, 4, false);
    EXPECT_EQ(label(kSkillStep, 0), "Skill points: " + std::to_string(kSkillPoints - 1));
    app.dispatcher->call("seleccionarAtributoSepecial", 2);
    app.dispatcher->call("seleccionarAtributoSepecial", 300);
    EXPECT_EQ(skillPoints(), kSkillPoints - 1);
    // The skill's entry toggle is the same specialty: on there, on the counter's row too; and
    // the counter taken back to 0 gives back the skill and its specialty.
    flip("Skill0", 0, true);
    EXPECT_TRUE(widget(kSkillStep, ui::Kind::Toggle, 4).on);
    EXPECT_EQ(skillPoints(), kSkillPoints - 2);
    tap(kSkillStep, "restarSkill", 22);
    EXPECT_EQ(skillPoints(), kSkillPoints);
    EXPECT_FALSE(widget(kSkillStep, ui::Kind::Toggle, 4).on);
    EXPECT_TRUE(gm().session().character.listaSkills.empty());
}

TEST_F(Spending, QualityKarmaOnTheQualitiesStep) {
    enterSkillStep();
    tap(kSkillStep, "siguienteSkill");
    EXPECT_EQ(label(kSpellStep, 0), "Magic/Resonance Points: 6");
    tap(kSpellStep, "siguienteSpell");
    EXPECT_EQ(label(kQualityStep, 1), "Karma Points: 20");
    struct Step {
        char what; // t: switch a toggle, c: confirm a typed value
        int x;
        bool on;
        const char* text;
        std::int32_t left;
    };
    const Step steps[] = {
        {'t', 17, true, "", -16}, {'t', 17, false, "", 20}, {'t', 45, true, "", 32},
        {'t', 45, false, "", 20}, {'t', 62, true, "", 20},  {'t', 35, true, "", 8},
        {'t', 35, false, "", 20},                           // gives back what it took
        {'t', 46, true, "", 20},                            // an empty field: nothing yet
        {'c', 46, true, "7", 27}, {'c', 46, true, "7", 27}, // a value is applied once
        {'c', 46, true, "9", 29},                           // confirming another applies the change
        {'c', 46, true, "x", 29}, {'c', 46, true, "", 29},  // nothing to read: nothing changes
        {'t', 46, false, "", 20},                           // off takes back what was applied
        {'c', 57, true, "5", 20},                           // typed while off: nothing
        {'t', 57, true, "", 25},  {'t', 57, false, "", 20},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << s.what << " " << s.x << " " << s.text);
        if (s.what == 't')
            flip(kQualityStep, s.x, s.on);
        else
            confirm(kQualityStep, *creation::typedValueField(s.x), s.text);
        EXPECT_EQ(label(kQualityStep, 1), "Karma Points: " + std::to_string(s.left));
        // Overspent shows in the warning look, and only then.
        EXPECT_EQ(warns(kQualityStep, 1), s.left < 0);
    }
    // Back to the spells step and forward again keeps what was chosen and the karma left.
    flip(kQualityStep, 45, true);
    tap(kQualityStep, "atrasCualidades");
    tap(kSpellStep, "siguienteSpell");
    EXPECT_EQ(label(kQualityStep, 1), "Karma Points: 32");
    EXPECT_TRUE(widget(kQualityStep, ui::Kind::Toggle, 45).on);
    EXPECT_TRUE(widget(kQualityStep, ui::Kind::Toggle, 62).on);
    flip(kQualityStep, 45, false);
    EXPECT_EQ(label(kQualityStep, 1), "Karma Points: 20");
}

TEST_F(Spending, FlagsFollowTheTogglesBothWaysAndBuildTheQualityList) {
    enterSkillStep();
    tap(kSkillStep, "siguienteSkill");
    tap(kSpellStep, "siguienteSpell");
    flip(kQualityStep, 3, true);
    flip(kQualityStep, 50, true);
    flip(kQualityStep, 7, true);
    tap(kQualityStep, "siguienteCualidades");
    EXPECT_EQ(karma(), "Karma Points: 50");
    // The qualities tab shows what was chosen.
    auto chosenOnTheTab = [&] {
        std::vector<bool> on;
        for (int x = 0; x < 78; ++x)
            on.push_back(widget(kQualitiesTab, ui::Kind::Toggle, x).on);
        return on;
    };
    tap(kKarmaStep, "abrirCualidades2");
    EXPECT_TRUE(chosenOnTheTab()[7]);
    // Back to the qualities step, 7 switched off there: off in the karma step too.
    tap(kKarmaStep, "atrasKarma");
    flip(kQualityStep, 7, false);
    tap(kQualityStep, "siguienteCualidades");
    std::vector<bool> expected(78, false);
    expected[3] = expected[50] = true;
    tap(kKarmaStep, "abrirCualidades2");
    EXPECT_EQ(chosenOnTheTab(), expected);
    tap(kKarmaStep, "siguienteKarma");
    EXPECT_EQ(gm().session().character.listaCualidades,
              (storage::CharacterFile::Records{{"Steady Hands", "Positive", ""},
                                               {"Clumsy", "Negative", ""}}));
    EXPECT_TRUE(node("canvasCrearGear").shown);
    EXPECT_FALSE(node(kKarmaStep).shown);
}

TEST_F(Spending, KarmaTabsPriceRaisesAndNeverRefundWhatTheyDidNotCharge) {
    enterSkillStep();
    tap(kSkillStep, "sumarSkill", 12); // counter 0 at 1 before the stage
    tap(kSkillStep, "sumarSkill", 17); // counter 1 at 1
    flip(kSkillStep, 2, true);         // and its specialty
    tap(kSkillStep, "siguienteSkill");
    tap(kSpellStep, "siguienteSpell");
    flip(kQualityStep, 3, true);  // 9, chosen before the stage
    flip(kQualityStep, 50, true); // and a negative one giving 8
    tap(kQualityStep, "siguienteCualidades");
    EXPECT_TRUE(widget(kSkillsTab, ui::Kind::Toggle, 2).on) << "the specialty of counter 1";
    struct Step {
        const char* panel;
        char what; // p: press, t: toggle, c: confirm
        const char* handler;
        int arg;
        const char* text;
        std::int32_t left;
    };
    const Step steps[] = {
        {kKarmaStep, 'p', "abrirAtributos2", -1, "", 50},
        {kAttributesTab, 'p', "sumarAtributo2", 2, "", 30},  // Body 3 to 4
        {kAttributesTab, 'p', "restarAtributo2", 2, "", 50}, // and back
        {kAttributesTab, 'p', "restarAtributo2", 2, "", 50}, // not below 3: no refund
        {kAttributesTab, 'p', "sumarCash", 0, "", 45},
        {kAttributesTab, 'p', "sumarCash", 1, "", 40},
        {kKarmaStep, 'p', "abrirSkill2", -1, "", 40},
        {kSkillsTab, 'p', "sumarSkill2", 12, "", 30},  // counter 0 from 1 to 2
        {kSkillsTab, 'p', "sumarSkill2", 12, "", 15},  // 2 to 3
        {kSkillsTab, 'p', "restarSkill2", 12, "", 30}, // 3 to 2
        {kSkillsTab, 'p', "restarSkill2", 12, "", 40}, // 2 to 1
        {kSkillsTab, 'p', "restarSkill2", 12, "", 40}, // not below 1
        {kSkillsTab, 't', "", 0, "", 35},              // a toggle of the tab: 5
        {kSkillsTab, 't', "", 0, "off", 40},
        {kSkillsTab, 't', "", 2, "off", 40}, // chosen on the skill step: it stays
        {kSkillsTab, 't', "", 2, "", 40},    // and costs nothing
        {kKarmaStep, 'p', "abrirCualidades2", -1, "", 40},
        {kQualitiesTab, 't', "", 3, "off", 40},  // a positive one chosen before stays
        {kQualitiesTab, 't', "", 3, "", 40},     // and costs nothing
        {kQualitiesTab, 't', "", 50, "off", 24}, // a negative one bought off: twice its 8
        {kQualitiesTab, 't', "", 50, "", 40},    // taken again: given back
        {kQualitiesTab, 't', "", 17, "", -32},   // 72
        {kQualitiesTab, 't', "", 17, "off", 40},
        {kQualitiesTab, 'c', "", 46, "3", 40}, // typed while off: nothing
        {kQualitiesTab, 't', "", 46, "", 46},  // twice the typed value
        {kQualitiesTab, 'c', "", 46, "3", 46}, // applied once
        {kQualitiesTab, 'c', "", 46, "4", 48},
        {kQualitiesTab, 't', "", 46, "off", 40},
        {kQualitiesTab, 't', "", 45, "", 64},
        {kKarmaStep, 'p', "abrirQualities_reopen", -1, "", 64},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << s.panel << " " << s.handler << " " << s.arg);
        if (s.what == 'p' && std::string(s.handler) == "abrirQualities_reopen")
            tap(kKarmaStep, "abrirCualidades2"); // reopening the open tab keeps what was paid
        else if (s.what == 'p')
            tap(s.panel, s.handler, s.arg);
        else if (s.what == 't')
            flip(s.panel, s.arg, std::string(s.text) != "off");
        else
            confirm(s.panel, *creation::typedValueField(s.arg), s.text);
        EXPECT_EQ(karma(), "Karma Points: " + std::to_string(s.left));
        EXPECT_EQ(warns(kKarmaStep, 0), s.left < 0);
    }
    EXPECT_TRUE(widget(kQualitiesTab, ui::Kind::Toggle, 45).on);
    EXPECT_TRUE(widget(kQualitiesTab, ui::Kind::Toggle, 3).on);
    tap(kKarmaStep, "abrirAtributos2");
    EXPECT_EQ(label(kAttributesTab, 2), "3");
    EXPECT_EQ(label(kAttributesTab, 37), "8,000");
    EXPECT_EQ(label(kAttributesTab, 40), "5,000");
    tap(kKarmaStep, "abrirCualidades2");
    EXPECT_TRUE(widget(kQualitiesTab, ui::Kind::Toggle, 45).on) << "a tab in between keeps it";
    EXPECT_EQ(karma(), "Karma Points: 64");
    // The tabs' tints: the open one red.
    EXPECT_TRUE(ui::sameColour(widget(kKarmaStep, ui::Kind::Button, 1).traits().colour,
                               ui::Colour{1, 0, 0, 1}));
    EXPECT_TRUE(ui::sameColour(widget(kKarmaStep, ui::Kind::Button, 0).traits().colour,
                               ui::Colour{1, 1, 1, 1}));
}

// The wizard's entries show no roll button (their dice are rolled on the sheet), also when a
// step rebuilds them from their list.
TEST_F(Spending, WizardEntriesShowNoRollButton) {
    auto rollButtonShown = [this](const std::string& entry) {
        bool shown = false;
        ui::forEachOfKind(node(entry), ui::Kind::Button, [&](ui::Node& b) {
            if (b.traits().binding.method == "lanzarSkill") shown = b.shown;
        });
        return shown;
    };
    enterSkillStep();
    tap(kSkillStep, "crearNuevaSkill");
    EXPECT_FALSE(rollButtonShown("Skill0"));
    tap(kSkillStep, "siguienteSkill");
    tap(kSpellStep, "atrasSpell");
    EXPECT_FALSE(rollButtonShown("Skill0"));
}

TEST_F(Spending, GoingBackFromTheKarmaStageUndoesItsPurchases) {
    enterSkillStep();
    tap(kSkillStep, "crearNuevaSkill");
    editSkill(0, "2"); // two points spent
    walkToKarmaStep();
    tap(kKarmaStep, "abrirAtributos2");
    tap(kAttributesTab, "sumarAtributo2", 6);
    tap(kAttributesTab, "sumarCash", 0);
    tap(kKarmaStep, "abrirSkill2");
    tap(kSkillsTab, "sumarSkill2", 17);
    tap(kSkillsTab, "crearNuevaSkill");
    editSkill(0, "3");
    editSkill(0, "1"); // below the rating the stage began with: refused
    EXPECT_EQ(gm().session().character.listaSkills[0][1], "3");
    tap(kKarmaStep, "abrirSpells2");
    tap(kSpellsTab, "crearNuevaSpell");
    EXPECT_EQ(karma(), "Karma Points: " + std::to_string(50 - 25 - 5 - 5 - 3 - 15 - 5));
    tap(kKarmaStep, "atrasKarma");
    EXPECT_TRUE(node(kQualityStep).shown);
    EXPECT_EQ(gm().wizard().attributeValues()[1], 4);
    EXPECT_EQ(label(kSkillStep, 18), "0");
    EXPECT_EQ(gm().wizard().budgets().puntosResources, 6000);
    EXPECT_EQ(gm().session().character.listaSkills,
              (storage::CharacterFile::Records{{"Skill 0", "2", "4", "False", "False"}}));
    EXPECT_TRUE(gm().session().character.listaSpell.empty());
    EXPECT_EQ(label(kSkillsTab, 14), "0");
    // Forwards again: a fresh 50 over nothing kept, each entry once.
    tap(kQualityStep, "siguienteCualidades");
    EXPECT_EQ(karma(), "Karma Points: 50");
    EXPECT_EQ(node("padreSkillCrear2").children.size(), 1u);
    EXPECT_EQ(labels("Skill0", 2), (Texts{"Skill 0", "2"}));
    EXPECT_EQ(node("padreSpellCrear2").children.size(), 0u);
    // The skill step's budget was never touched by the stage.
    EXPECT_EQ(skillPoints(), kSkillPoints - 2);
}

TEST_F(Spending, BackFromTheGearStepTheTabsShowTheirListsAndThePurchasesKept) {
    enterSkillStep();
    tap(kSkillStep, "crearNuevaSkill");
    walkToKarmaStep();
    tap(kKarmaStep, "abrirSpells2");
    tap(kSpellsTab, "crearNuevaSpell");
    tap(kKarmaStep, "siguienteKarma");
    EXPECT_FALSE(app.tree.exists("Skill0"));
    // The gear step's Back shows the karma step again, as it was left.
    tap(kGear, "atrasGear");
    ASSERT_TRUE(node(kKarmaStep).shown);
    EXPECT_EQ(karma(), "Karma Points: 45");
    EXPECT_FALSE(node(kSpellsTab).shown) << "no tab open until one is picked";
    tap(kKarmaStep, "abrirSkill2");
    EXPECT_EQ(node("padreSkillCrear2").children.size(), 1u);
    tap(kKarmaStep, "abrirSpells2");
    EXPECT_EQ(node("padreSpellCrear2").children.size(), 1u);
    EXPECT_EQ(height("padreSpellCrear2"), 200);
}

TEST_F(Spending, ListsAreRebuiltGoingBackAndForthAndKeepTheirRecords) {
    enterSkillStep();
    tap(kSkillStep, "crearNuevaSkill");
    editSkill(0, "2");
    flip("Skill0", 0, true);
    tap(kSkillStep, "siguienteSkill");
    EXPECT_FALSE(app.tree.exists("Skill0"));
    tap(kSpellStep, "crearNuevaSpell");
    tap(kSpellStep, "crearNuevaSpell");
    EXPECT_EQ(skillPoints(), kSkillPoints - 3);
    tap(kSpellStep, "atrasSpell");
    ASSERT_TRUE(app.tree.exists("Skill0"));
    EXPECT_TRUE(widget("Skill0", ui::Kind::Toggle, 0).on);
    EXPECT_EQ(labels("Skill0", 3), (Texts{"Skill 0", "2", "4"}));
    EXPECT_EQ(height("padreSkillCrear"), 200);
    // Rebuilt entries take the display font like added ones.
    EXPECT_EQ(widget("Skill0", ui::Kind::Label, 0).font, gm().shell().font());
    tap(kSkillStep, "siguienteSkill");
    EXPECT_EQ(gm().session().character.listaSpell.size(), 2u)
        << "going back and forth loses no spell";
    EXPECT_EQ(node("padreSpellCrear").children.size(), 2u);
    tap(kSpellStep, "siguienteSpell");
    tap(kQualityStep, "atrasCualidades");
    EXPECT_EQ(node("padreSpellCrear").children.size(), 2u);
    EXPECT_EQ(height("padreSpellCrear"), 300);
}

TEST_F(Spending, HandlersOffTheirStepChangeNothing) {
    // A character past every spending step, with a skill, a quality and a karma raise: on the
    // gear step, the handlers of the steps before it must change nothing.
    enterSkillStep();
    tap(kSkillStep, "sumarSkill", 17);
    walkToKarmaStep();
    tap(kKarmaStep, "abrirAtributos2");
    tap(kAttributesTab, "sumarAtributo2", 2);
    tap(kKarmaStep, "siguienteKarma");
    ASSERT_TRUE(node(kGear).shown);
    const Wizard::Budgets before = gm().wizard().budgets();
    const std::vector<std::int32_t> attributes = gm().wizard().attributeValues();
    const storage::CharacterFile character = gm().session().character;
    auto unchanged = [&](const std::string& after) {
        const Wizard::Budgets& now = gm().wizard().budgets();
        for (const auto& [was, is] : {std::pair{before.puntosAtt, now.puntosAtt},
                                      {before.puntosSkill, now.puntosSkill},
                                      {before.puntosSpells, now.puntosSpells},
                                      {before.puntosSpellsLeft, now.puntosSpellsLeft},
                                      {before.puntosKarma, now.puntosKarma},
                                      {before.puntosKarma2, now.puntosKarma2},
                                      {before.puntosResources, now.puntosResources},
                                      {before.puntosDebito, now.puntosDebito}})
            EXPECT_EQ(is, was) << after;
        EXPECT_EQ(gm().wizard().attributeValues(), attributes) << after;
        EXPECT_EQ(label(kSkillStep, 18), "1") << after;
        EXPECT_EQ(gm().session().character.listaSkills, character.listaSkills) << after;
        EXPECT_EQ(gm().session().character.listaCualidades, character.listaCualidades) << after;
        EXPECT_EQ(gm().session().character.listaSpell, character.listaSpell) << after;
    };
    const std::pair<const char*, int> calls[] = {
        {"sumarSkill", 12},
        {"restarSkill", 17},
        {"seleccionarAtributoSepecial", 1},
        {"seleccionarCualidad", 3},
        {"inputCualidad", 46},
        {"sumarAtributo2", 2},
        {"restarAtributo2", 2},
        {"sumarSkill2", 12},
        {"restarSkill2", 17},
        {"seleccionarAtributoSepecial2", 0},
        {"seleccionarCualidad2", 3},
        {"inputCualidad2", 46},
        {"sumarCash", 0},
    };
    for (const auto& [handler, arg] : calls) {
        app.dispatcher->call(handler, arg);
        unchanged(handler);
    }
    for (const char* handler :
         {"siguienteSkill", "atrasSkill", "siguienteSpell", "atrasSpell", "siguienteCualidades",
          "atrasCualidades", "abrirAtributos2", "abrirCualidades2", "abrirSpells2", "abrirSkill2",
          "crearSpell2", "annadirSpellCombat", "siguienteKarma", "atrasKarma"}) {
        app.dispatcher->call(handler, 0);
        unchanged(handler);
    }
    // Only the gear step is shown; the header stays over it.
    for (auto& top : node("canvasCrearPersonaje2").children)
        if (top->name != "cabeceraCreacion") {
            EXPECT_EQ(top->shown, top->name == kGear) << top->name;
        }
    // Back on the karma step with no tab open, no list is on screen: no add handler adds.
    tap(kGear, "atrasGear");
    ASSERT_TRUE(node(kKarmaStep).shown);
    for (const lists::ListDescriptor& d : lists::kLists) {
        const std::size_t count = records(d.id).size();
        app.dispatcher->call(std::string(d.handlers.add), 0);
        EXPECT_EQ(records(d.id).size(), count) << d.handlers.add;
    }
    unchanged("the add handlers");
}

TEST_F(Spending, BlankCardsAreTaggedAndANewCharacterStartsClean) {
    enterSkillStep();
    tap(kSkillStep, "sumarSkill", 12);
    flip(kSkillStep, 0, true);
    tap(kSkillStep, "siguienteSkill");
    tap(kSpellStep, "siguienteSpell");
    flip(kQualityStep, 46, true);
    confirm(kQualityStep, 0, "4");
    tap(kQualityStep, "siguienteCualidades");
    app.dispatcher->call("crearSpell2", 0);
    app.dispatcher->call("crearSpell2", 0);
    app.dispatcher->call("annadirSpellCombat", 0);
    // Blank cards are places to write on, never kept: they cost nothing.
    EXPECT_EQ(karma(), "Karma Points: 50");
    EXPECT_EQ(node("padreSpell2").children.size(), 2u);
    EXPECT_TRUE(gm().session().character.listaSpell.empty());
    tap(kKarmaStep, "abrirSkill2");
    tap(kSkillsTab, "sumarSkill2", 12);
    flip(kSkillsTab, 2, true);
    // The character left, step by step back to the role step and discarded there, and a new
    // one begun.
    for (const char* step : {kKarmaStep, kQualityStep, kSpellStep, kSkillStep, kAttributes,
                             kPriorities, kHistoryStep, kRoleStep}) {
        ASSERT_TRUE(node(step).shown) << step;
        pressAnswering(step, "Back");
    }
    ASSERT_TRUE(node("canvasMenuPrincipal").shown);
    enterSkillStep();
    EXPECT_EQ(label(kSkillStep, 13), "0");
    EXPECT_EQ(label(kSkillsTab, 9), "0");
    EXPECT_FALSE(app.tree.exists("Spe"));
    for (const char* panel : {kSkillStep, kSkillsTab, kQualityStep, kQualitiesTab})
        ui::forEachOfKind(node(panel), ui::Kind::Toggle,
                          [&](ui::Node& t) { EXPECT_FALSE(t.on) << panel; });
    EXPECT_EQ(widget(kQualityStep, ui::Kind::Input, 0).text, "");
    EXPECT_FALSE(node(kSkillsTab).shown);
    EXPECT_TRUE(ui::sameColour(widget(kKarmaStep, ui::Kind::Button, 3).traits().colour,
                               ui::Colour{1, 1, 1, 1}));
    // The new walk charges from nothing: the specialty toggle turned off costs nothing back.
    tap(kSkillStep, "sumarSkill", 12);
    flip(kSkillStep, 0, true);
    EXPECT_EQ(skillPoints(), kSkillPoints - 2);
}

// Every number typed in the wizard keeps to what a new character may have; outside it, or past
// what a budget holds, the value is refused under its field and nothing is charged.
TEST_F(Spending, EveryNumberTypedInTheWizardKeepsToItsRangeAndSaysWhyNot) {
    struct Case {
        const char* panel; // the step or tab on screen
        const char* add;   // the list's add handler, or "" for a quality field
        const char* entry;
        const char* open;
        const char* editor;
        const char* applyHandler;
        int field;
        const char* typed;
        const char* refusal;
    };
    const char* kArmorEditor = "canvasPersonajeArmorMod";
    const char* kAugEditor = "canvasPersonajeAugMod";
    const char* kOtherEditor = "canvasPersonajeOtherGearMod";
    const Case cases[] = {
        {kSkillStep, "crearNuevaSkill", "Skill", "modificarSkill", kSkillEditor, "modificarSkill",
         1, "-2147483648", "Enter a number from 0 to 12"},
        {kSkillStep, "crearNuevaSkill", "Skill", "modificarSkill", kSkillEditor, "modificarSkill",
         1, "13", "Enter a number from 0 to 12"},
        {kSkillStep, "crearNuevaSkill", "Skill", "modificarSkill", kSkillEditor, "modificarSkill",
         2, "1000001", "Enter a number up to 1,000,000"},
        {kQualityStep, "", "", "", "", "inputCualidad", 0, "2147483647",
         "Enter a number from 1 to 20"},
        {kQualityStep, "", "", "", "", "inputCualidad", 1, "-50", "Enter a number from 1 to 20"},
        {kQualityStep, "", "", "", "", "inputCualidad", 2, "999", "Enter a number from 1 to 20"},
        {kQualityStep, "", "", "", "", "inputCualidad", 0, "x", "Enter a whole number"},
        {kSkillsTab, "crearNuevaSkill", "Skill", "modificarSkill", kSkillEditor, "modificarSkill",
         1, "100000", "Enter a number from 0 to 12"},
        {kSkillsTab, "crearNuevaSkill", "Skill", "modificarSkill", kSkillEditor, "modificarSkill",
         0, "Blades", "Raise Blades on its counter"},
        {kQualitiesTab, "", "", "", "", "inputCualidad2", 1, "0", "Enter a number from 1 to 20"},
        {"canvasCrearGearArmor", "crearNuevaArmor", "Armor", "modificarArmor", kArmorEditor,
         "modificarArmor", 1, "25", "Enter a number from 0 to 24"},
        {"canvasCrearGearAugmentations", "crearNuevaAugmentation", "Aumentos",
         "modificarAugmentation", kAugEditor, "modificarAugmentation", 1, "7",
         "Enter a number from -6 to 6"},
        {"canvasCrearGearOthers", "crearNuevaOtherGear", "OtherGear", "modificarOtherGear",
         kOtherEditor, "modificarOtherGear", 1, "-2147483648", "Enter a number from -6 to 6"},
    };
    // One character walked forward through the steps, the cases in the order it meets them.
    enterSkillStep();
    auto reach = [&](const std::string& panel) {
        if (ui::Tree::onScreen(node(panel))) return;
        if (panel == kQualityStep) {
            tap(kSkillStep, "siguienteSkill");
            tap(kSpellStep, "siguienteSpell");
        } else if (panel == kSkillsTab) {
            tap(kQualityStep, "siguienteCualidades");
            tap(kKarmaStep, "abrirSkill2");
        } else if (panel == kQualitiesTab) {
            tap(kKarmaStep, "abrirCualidades2");
        } else {
            if (node(kKarmaStep).shown) tap(kKarmaStep, "siguienteKarma");
            tap(kGear, panel == "canvasCrearGearArmor"           ? "abrirGearArmor"
                       : panel == "canvasCrearGearAugmentations" ? "abrirGearAugmentations"
                                                                 : "abrirGearOthers");
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.panel << " " << c.field << " " << c.typed);
        ASSERT_NO_FATAL_FAILURE(reach(c.panel));
        ASSERT_TRUE(ui::Tree::onScreen(node(c.panel)));
        const Wizard::Budgets& b = gm().wizard().budgets();
        const std::int32_t skillBefore = b.puntosSkill, karmaBefore = b.puntosKarma,
                           karma2Before = b.puntosKarma2;
        if (*c.add) {
            call(c.add);
            const std::int32_t karmaAfterAdd = b.puntosKarma2;
            const lists::ListDescriptor* list = nullptr;
            for (const lists::ListDescriptor& d : lists::kLists)
                if (d.handlers.add == c.add) list = &d;
            ASSERT_NE(list, nullptr);
            const std::size_t added = records(list->id).size() - 1;
            relay(c.entry + std::to_string(added), c.open);
            ASSERT_TRUE(node(c.editor).shown);
            ASSERT_TRUE(
                ui::input::type(app.tree, widget(c.editor, ui::Kind::Input, c.field), c.typed));
            call(c.applyHandler);
            EXPECT_TRUE(node(c.editor).shown) << "a refused value closes nothing";
            const std::string line = std::string(c.editor) + "Aviso" + std::to_string(c.field);
            EXPECT_TRUE(node(line).shown);
            EXPECT_EQ(node(line).text, c.refusal);
            EXPECT_EQ(b.puntosSkill, skillBefore);
            EXPECT_EQ(b.puntosKarma2, karmaAfterAdd);
            EXPECT_NE(records(list->id)[added][static_cast<std::size_t>(c.field)], c.typed);
            call("cerrarEditor");
            ASSERT_FALSE(node(c.editor).shown);
        } else {
            const int x = kTypedQualities[static_cast<std::size_t>(c.field)];
            ASSERT_TRUE(ui::input::type(app.tree, widget(c.panel, ui::Kind::Input, c.field), ""));
            flip(c.panel, x, true);
            confirm(c.panel, c.field, c.typed);
            const std::string line = std::string(c.panel) + "Aviso" + std::to_string(c.field);
            EXPECT_TRUE(node(line).shown);
            EXPECT_EQ(node(line).text, c.refusal);
            EXPECT_EQ(b.puntosKarma, karmaBefore);
            EXPECT_EQ(b.puntosKarma2, karma2Before);
            // A value in range is taken (a negative quality: it gives, twice on the karma
            // step), and the line goes.
            confirm(c.panel, c.field, "4");
            EXPECT_FALSE(node(line).shown);
            if (std::string(c.panel) == kQualityStep)
                EXPECT_EQ(b.puntosKarma, karmaBefore + 4);
            else
                EXPECT_EQ(b.puntosKarma2, karma2Before + 8);
            flip(c.panel, x, false);
        }
    }
}

TEST_F(Spending, SectionHeadingsAndRowsFollowTheChosenFont) {
    call("cambiarTextoFuente", 0);
    int headings = 0;
    ui::forEachOfKind(node(kSkillStep), ui::Kind::Group, [&](ui::Node& g) {
        if (g.text.empty()) return;
        ++headings;
        EXPECT_EQ(g.font, "fuente1") << g.text;
    });
    EXPECT_EQ(headings, 9);
    EXPECT_EQ(widget(kSkillsTab, ui::Kind::Label, 8).font, "fuente1");
    EXPECT_EQ(widget(kQualitiesTab, ui::Kind::Label, 1).font, "fuente1");
}

} // namespace

// ---- From the spending steps to the stored character ----

namespace {

class SpendingToFile : public WizardFixture {};

TEST_F(SpendingToFile, TheStoredCharacterHoldsExactlyWhatWasChosen) {
    walkToAttributes("Sable");
    choose("canvasResume", 0, 3);
    choose("canvasResume", 1, 4);
    for (int b : {3, 3, 3, 5, 5, 7, 7, 9, 9, 11, 11, 13, 13, 15, 15, 17, 17, 17, 1, 1, 1})
        press("canvasResume", b);
    next("canvasResume");
    ASSERT_TRUE(shown(kSkillStep));
    const std::int32_t body = gm().wizard().attributeValues()[0];
    // A skill kept, a counter raised (a skill of its own), a spell, two qualities.
    ui::input::press(*app.dispatcher, buttonCalled(kSkillStep, "Add skill"));
    ui::input::press(*app.dispatcher, buttonCalled(kSkillStep, "+"));
    ASSERT_TRUE(app.dispatcher->relay(node("Skill0"), "modificarSkill"));
    type(kSkillEditor, 0, "Knife work");
    type(kSkillEditor, 1, "3");
    type(kSkillEditor, 2, "8");
    ui::input::press(*app.dispatcher, *ui::buttonOf(&node(kSkillEditor), 0));
    next(kSkillStep);
    ui::input::press(*app.dispatcher, buttonCalled(kSpellStep, "Add spell"));
    next(kSpellStep);
    ui::input::switchToggle(app.tree, *app.dispatcher, widget(kQualityStep, ui::Kind::Toggle, 3),
                            true);
    ui::input::switchToggle(app.tree, *app.dispatcher, widget(kQualityStep, ui::Kind::Toggle, 41),
                            true);
    next(kQualityStep);
    // On the karma step: Body one higher, quality 41 bought off, quality 50 taken.
    press(kKarmaStep, 0);
    ui::input::press(*app.dispatcher, buttonCalled(kAttributesTab, "+"));
    press(kKarmaStep, 1);
    ui::input::switchToggle(app.tree, *app.dispatcher, widget(kQualitiesTab, ui::Kind::Toggle, 41),
                            false);
    ui::input::switchToggle(app.tree, *app.dispatcher, widget(kQualitiesTab, ui::Kind::Toggle, 50),
                            true);
    next(kKarmaStep);
    ASSERT_TRUE(shown("canvasCrearGear"));
    const std::string bowsPool = std::to_string(1 + gm().wizard().attributeValues()[1]);
    next("canvasCrearGear");
    ASSERT_TRUE(shown(kContacts));
    finish();
    ASSERT_TRUE(shown("canvasPersonaje"));
    const auto read = storage::readCharacterFile(dir / "Sable.data");
    ASSERT_TRUE(read.file) << read.error;
    EXPECT_EQ(read.file->listaSkills,
              (storage::CharacterFile::Records{{"Knife work", "3", "8", "False", "False"},
                                               {"Bows", "1", bowsPool, "False", "False"}}));
    EXPECT_EQ(read.file->listaSpell,
              (storage::CharacterFile::Records{{"", "", "0", "0", "0", "0"}}));
    EXPECT_EQ(read.file->listaCualidades,
              (storage::CharacterFile::Records{{"Steady Hands", "Positive", ""},
                                               {"Clumsy", "Negative", ""}}));
    EXPECT_EQ(read.file->puntosAtributos[0][0], body + 1);
}

} // namespace
