#pragma once
// The whole app with a hand on the wizard: naming a character, typing, choosing and pressing a
// step's Back and Next as a player would.

#include "tests/unit/app_fixture.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "ui/widgets.h"

// The wizard's steps and tabs, and the skill editor they share.
inline constexpr const char* kRoleStep = "canvasDefineRole2";
inline constexpr const char* kHistoryStep = "canvasCrearHistoria";
inline constexpr const char* kPriorities = "canvasPrioridades";
inline constexpr const char* kAttributes = "canvasResume";
inline constexpr const char* kSkillStep = "canvasCrearSkill";
inline constexpr const char* kSpellStep = "canvasCrearSpell";
inline constexpr const char* kQualityStep = "canvasCualidades";
inline constexpr const char* kKarmaStep = "canvasCrearCosteAdv";
inline constexpr const char* kAttributesTab = "canvasCrearAtri2";
inline constexpr const char* kQualitiesTab = "canvasCualidades2";
inline constexpr const char* kSpellsTab = "canvasCrearSpell2";
inline constexpr const char* kSkillsTab = "canvasCrearSkill2";
inline constexpr const char* kGear = "canvasCrearGear";
inline constexpr const char* kContacts = "canvasCrearContacto";
inline constexpr const char* kSkillEditor = "canvasPersonajeSkillMod";
// The qualities that take a typed value, in the order of their fields.
inline constexpr std::array<int, 3> kTypedQualities{46, 57, 60};

// Takes a new character from the main menu to a step as a player does: the name typed and
// Create pressed, the role and history typed, the priorities chosen in their dropdowns, the
// metatype and magic chosen, attribute points spent with the plus and minus buttons, skills
// typed into their editor, spells added, qualities switched on, and each step's Next pressed
// (its question answered Go on). The choices a step takes are made when the walk reaches it,
// also on the step it stops at:
//     WizardBuilder(app).priorities({1, 4, 2, 3, 5}).attributes({...}).toStep(kSkillStep);
class WizardBuilder {
  public:
    explicit WizardBuilder(AppContext& app, std::string name = "Wren")
        : app_(app), name_(std::move(name)) {}

    WizardBuilder& role(std::string idea, std::string words) {
        role_ = {std::move(idea), std::move(words)};
        return *this;
    }
    WizardBuilder& history(std::string realName, std::string age) {
        history_ = {std::move(realName), std::move(age)};
        return *this;
    }
    // What rows A to E hold: 1 the metatype, 2 the attributes, 3 the skills, 4 the magic or
    // resonance, 5 the resources (so {1, 2, 4, 3, 5} gives 20 attribute points, magic of 2,
    // 22 skill points and ¥6,000).
    WizardBuilder& priorities(std::array<int, 5> rows) {
        rows_ = rows;
        return *this;
    }
    // The options of the attributes step's metatype and magic dropdowns (0 "Select"); unless
    // given, the first after "Select" (or "Mundane", the only one on the poorest row).
    WizardBuilder& metatype(int option) {
        metatype_ = option;
        return *this;
    }
    WizardBuilder& magic(int option) {
        magic_ = option;
        return *this;
    }
    // The nine attribute values, each reached from 1 with its plus or minus button; unless
    // given, the points are spread over the nine from the first, one each in turn.
    WizardBuilder& attributes(std::array<std::int32_t, 9> values) {
        attributes_ = values;
        return *this;
    }
    // A skill of the player's own on the skill step: added, its texts typed in its editor and
    // applied, the rating charged at once.
    WizardBuilder& skill(std::string name, std::string rating, std::string pool = "4") {
        skills_.push_back({std::move(name), std::move(rating), std::move(pool)});
        return *this;
    }
    WizardBuilder& spells(int count) {
        spells_ = count;
        return *this;
    }
    // Quality x switched on on the qualities step.
    WizardBuilder& quality(int x) {
        qualities_.push_back(x);
        return *this;
    }
    // Cash (¥2,000 each) and credit (¥5,000 each) bought for 5 karma on the karma step's
    // attributes tab.
    WizardBuilder& karmaTrades(int cash, int credit) {
        cashTrades_ = cash;
        creditTrades_ = credit;
        return *this;
    }

    // Walks to `step` (a step of the wizard, from the role step to the contacts step).
    void toStep(std::string_view step) {
        const std::array<const char*, 10> steps{kRoleStep,  kHistoryStep, kPriorities,  kAttributes,
                                                kSkillStep, kSpellStep,   kQualityStep, kKarmaStep,
                                                kGear,      kContacts};
        ASSERT_NE(std::find(steps.begin(), steps.end(), step), steps.end()) << step;
        press("canvasMenuPrincipal", 0);
        ASSERT_TRUE(
            ui::input::type(app_.tree, widget("canvasCrearPersonaje", ui::Kind::Input, 0), name_));
        press(button("canvasCrearPersonaje", "Create"));
        for (std::size_t s = 0; s < steps.size(); ++s) {
            ASSERT_TRUE(node(steps[s]).shown) << steps[s] << " not reached";
            ASSERT_NO_FATAL_FAILURE(choose(steps[s]));
            if (steps[s] == step) return;
            press(button(steps[s], "Next"));
            if (node("canvasConfirmar").shown) press("canvasConfirmar", 1);
        }
    }

  private:
    // The choices the walk makes on `step`.
    void choose(const std::string& step) {
        if (step == kRoleStep || step == kHistoryStep) {
            const auto& texts = step == kRoleStep ? role_ : history_;
            for (int k = 0; k < 2; ++k)
                ASSERT_TRUE(ui::input::type(app_.tree, widget(step, ui::Kind::Input, k),
                                            texts[static_cast<std::size_t>(k)]));
        } else if (step == kPriorities) {
            for (int r = 0; r < 5; ++r)
                ASSERT_TRUE(ui::input::choose(app_.tree, *app_.dispatcher,
                                              widget(step, ui::Kind::Dropdown, r),
                                              rows_[static_cast<std::size_t>(r)]));
        } else if (step == kAttributes) {
            for (int d = 0; d < 2; ++d) {
                ui::Node& dropdown = widget(step, ui::Kind::Dropdown, d);
                const int first = dropdown.traits().options.size() > 1 ? 1 : 0;
                ASSERT_TRUE(ui::input::choose(app_.tree, *app_.dispatcher, dropdown,
                                              (d == 0 ? metatype_ : magic_).value_or(first)));
            }
            std::array<std::int32_t, 9> values{1, 1, 1, 1, 1, 1, 1, 1, 1};
            if (attributes_) {
                values = *attributes_;
            } else {
                const std::string points = widget(step, ui::Kind::Label, 1).text;
                const auto colon = points.find(": ");
                ASSERT_NE(colon, std::string::npos) << points;
                const int left = std::stoi(points.substr(colon + 2));
                for (int p = 0; p < left; ++p)
                    ++values[static_cast<std::size_t>(p % 9)];
            }
            for (int i = 0; i < 9; ++i) {
                const std::int32_t v = values[static_cast<std::size_t>(i)];
                for (std::int32_t p = 1; p < v; ++p)
                    press(button(step, "+", i));
                for (std::int32_t p = v; p < 1; ++p)
                    press(button(step, "\u2212", i));
            }
        } else if (step == kSkillStep) {
            for (const auto& texts : skills_) {
                press(button(step, "Add skill"));
                const auto n = app_.controller->session().character.listaSkills.size();
                ASSERT_TRUE(app_.dispatcher->relay(node("Skill" + std::to_string(n - 1)),
                                                   "modificarSkill"));
                for (int k = 0; k < 3; ++k)
                    ASSERT_TRUE(ui::input::type(app_.tree, widget(kSkillEditor, ui::Kind::Input, k),
                                                texts[static_cast<std::size_t>(k)]));
                press(kSkillEditor, 0);
                ASSERT_FALSE(node(kSkillEditor).shown) << "the skill " << texts[0] << " refused";
            }
        } else if (step == kSpellStep) {
            for (int n = 0; n < spells_; ++n)
                press(button(step, "Add spell"));
        } else if (step == kQualityStep) {
            for (int x : qualities_)
                ui::input::switchToggle(app_.tree, *app_.dispatcher,
                                        widget(step, ui::Kind::Toggle, x), true);
        } else if (step == kKarmaStep && cashTrades_ + creditTrades_ > 0) {
            press(button(step, "Attributes"));
            for (int n = 0; n < cashTrades_; ++n)
                press(button(kAttributesTab, "\u00a52,000 for 5 karma"));
            for (int n = 0; n < creditTrades_; ++n)
                press(button(kAttributesTab, "\u00a55,000 credit for 5 karma"));
        }
    }

    ui::Node& node(const std::string& name) { return nodeNamed(app_.tree, name); }
    ui::Node& widget(const std::string& target, ui::Kind kind, int k) {
        return widgetOf(app_.tree, target, kind, k);
    }
    ui::Node& button(const std::string& step, const std::string& text, int nth = 0) {
        return buttonShowing(app_.tree, step, text, nth);
    }
    void press(ui::Node& button) { ui::input::press(*app_.dispatcher, button); }
    void press(const std::string& target, int k) { press(widget(target, ui::Kind::Button, k)); }

    AppContext& app_;
    std::string name_;
    std::array<std::string, 2> role_{"Night courier", "Runs sealed parcels\nacross the river"};
    std::array<std::string, 2> history_{"Wren Halloway", "27"};
    std::array<int, 5> rows_{1, 2, 4, 3, 5};
    std::optional<int> metatype_, magic_;
    std::optional<std::array<std::int32_t, 9>> attributes_;
    std::vector<std::array<std::string, 3>> skills_;
    int spells_ = 0;
    std::vector<int> qualities_;
    int cashTrades_ = 0, creditTrades_ = 0;
};

class WizardFixture : public AppFixture {
  protected:
    void SetUp() override {
        AppFixture::SetUp();
        writeFile("personajes.data", "Kestrel\n");
        writeFile("Kestrel.data", "");
        start();
    }

    // New character on the main menu, the name typed, Create pressed.
    void name(const std::string& text) {
        press("canvasMenuPrincipal", 0);
        type("canvasCrearPersonaje", 0, text);
        ui::input::press(*app.dispatcher, buttonCalled("canvasCrearPersonaje", "Create"));
    }
    void type(const std::string& target, int k, const std::string& text) {
        ASSERT_TRUE(ui::input::type(app.tree, widget(target, ui::Kind::Input, k), text));
    }
    void choose(const std::string& target, int k, int n) {
        ASSERT_TRUE(
            ui::input::choose(app.tree, *app.dispatcher, widget(target, ui::Kind::Dropdown, k), n));
    }
    // Next and Back as a player who answers the step's question (a budget left over, the
    // character discarded) with its confirming choice; askedNext and askedBack leave it open.
    void next(const std::string& step) { pressAnswering(step, "Next"); }
    void back(const std::string& step) { pressAnswering(step, "Back"); }
    void askedNext(const std::string& step) {
        ui::input::press(*app.dispatcher, buttonCalled(step, "Next"));
    }
    void askedBack(const std::string& step) {
        ui::input::press(*app.dispatcher, buttonCalled(step, "Back"));
    }
    // The question on screen, or empty; and its confirming choice pressed when one is asked.
    std::string question() {
        return node("canvasConfirmar").shown ? labelText("canvasConfirmar", 0) : std::string();
    }
    void goOn() {
        if (node("canvasConfirmar").shown) press("canvasConfirmar", 1);
    }
    // The contacts step's Finish, through the review it shows first.
    void finish() {
        ui::input::press(*app.dispatcher, buttonCalled("canvasCrearContacto", "Finish"));
        ASSERT_TRUE(node("canvasRevision").shown);
        press("canvasRevision", 1);
    }
    // Attribute i's plus (or minus) button, pressed `times` times.
    void plus(std::size_t i, int times = 1) {
        for (int t = 0; t < times; ++t)
            ui::input::press(*app.dispatcher,
                             buttonCalled("canvasResume", "+", static_cast<int>(i)));
    }
    void minus(std::size_t i) {
        ui::input::press(*app.dispatcher,
                         buttonCalled("canvasResume", "\u2212", static_cast<int>(i)));
    }

    // A new character, taken to a step by the builder.
    WizardBuilder newCharacter(const std::string& character = "Wren") {
        return WizardBuilder(app, character);
    }

    // From the main menu to the attributes step: role, history, and rows A to E holding
    // metatype, attributes, magic, skills and resources.
    void walkToAttributes(const std::string& character = "Wren") {
        name(character);
        type("canvasDefineRole2", 0, "Night courier");
        type("canvasDefineRole2", 1, "Runs sealed parcels\nacross the river");
        next("canvasDefineRole2");
        type("canvasCrearHistoria", 0, "Wren Halloway");
        type("canvasCrearHistoria", 1, "27");
        next("canvasCrearHistoria");
        rank({1, 2, 4, 3, 5});
        next("canvasPrioridades");
    }
    void rank(const std::array<int, 5>& values) {
        for (int r = 0; r < 5; ++r)
            choose("canvasPrioridades", r, values[static_cast<std::size_t>(r)]);
    }
    bool shown(const std::string& panel) { return node(panel).shown; }
    // Whether `panel` is on screen: shown, and every panel around it.
    bool onScreen(const std::string& panel) { return ui::Tree::onScreen(node(panel)); }
    std::vector<std::string> options(const std::string& target, int k) {
        return widget(target, ui::Kind::Dropdown, k).traits().options;
    }
};
