// A long random walk over the whole wizard, as a player taps through it: back and forward
// through the priorities and the karma stage, both skill panels, typed numbers in and out of
// range, payments, deletions, handlers called off their list, and Finish now and then. After
// every tap each budget's amount left plus what it paid for on screen must equal its start, and
// each finished character's file must hold exactly what was paid for.
#include <map>
#include <random>

#include "Scripts/creation/karma_prices.h"
#include "Scripts/creation/quality_prices.h"
#include "Scripts/creation/skill_counters.h"
#include "storage/character_file.h"
#include "tests/unit/creation_wizard_fixture.h"
#include "text/numbers.h"

namespace {

using lists::ListId;
using Records = storage::CharacterFile::Records;

// The priority rows' budgets, rows A to E (the layout's option texts).
constexpr std::array<std::int64_t, 5> kAttributePoints{24, 20, 16, 14, 12};
constexpr std::array<std::int64_t, 5> kSkillPoints{46, 36, 28, 22, 18};
constexpr std::array<std::int64_t, 5> kResources{450000, 275000, 140000, 50000, 6000};

std::int64_t price(std::int64_t from, std::int64_t to) {
    return creation::exactKarmaForChange(from, to).value_or(0);
}
std::int64_t ratingOf(const std::vector<std::string>& r) {
    return plaintext::parseWholeNumber(r[1]).value_or(0);
}
bool on(const std::vector<std::string>& r, std::size_t field) {
    return r[field] == "True";
}

class WizardWalk : public WizardFixture {
  protected:
    void SetUp() override {
        WizardFixture::SetUp();
        // The draft kept after every tap has tests of its own; rewriting it after each of these
        // thousands of taps would only slow the walk down.
        gm().session().handlers.setAfterDelivery({});
        for (const std::string& panel : wizardPanels())
            for (ui::Kind kind : {ui::Kind::Button, ui::Kind::Input})
                ui::forEachOfKind(node(panel), kind, [&](ui::Node& n) {
                    controls[{n.traits().binding.method, n.traits().binding.arg.value_or(-1)}]
                        .push_back(&n);
                });
        // Layout nodes live as long as the app: the quality toggles and the counters' names
        // (the label before each counter's value on the skill step) are found once.
        for (int x = 0; x < 78; ++x) {
            stepQualities.push_back(&widget(kQualityStep, ui::Kind::Toggle, x));
            tabQualities.push_back(&widget(kQualitiesTab, ui::Kind::Toggle, x));
        }
        for (std::size_t k = 0; k < 88; ++k)
            counters[lower(
                labelText(kSkillStep, creation::counterValueLabel(static_cast<int>(k),
                                                                  creation::SkillPanel::Step) -
                                          1))] = k;
    }
    static std::string lower(const std::string& text) {
        std::string out;
        for (char c : text)
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return out;
    }

    Wizard& wizard() { return gm().wizard(); }
    storage::CharacterFile& character() { return gm().session().character; }
    bool onScreen(const char* panel) { return ui::Tree::onScreen(node(panel)); }
    int pick(int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); }

    // Presses the control bound to `handler` (with `arg`) that lies on `panel`.
    void tap(const char* panel, const std::string& handler, int arg = -1) {
        auto it = controls.find({handler, arg});
        ASSERT_NE(it, controls.end()) << handler << " " << arg;
        for (ui::Node* b : it->second)
            if (ui::isInside(*b, node(panel))) return ui::input::press(*app.dispatcher, *b);
        FAIL() << handler << " " << arg << " not on " << panel;
    }
    void flip(const std::string& panel, int toggle, bool state) {
        ui::input::switchToggle(app.tree, *app.dispatcher, widget(panel, ui::Kind::Toggle, toggle),
                                state);
    }
    void confirmTyped(const char* panel, int field, const std::string& text) {
        ui::Node& in = widget(panel, ui::Kind::Input, field);
        ASSERT_TRUE(ui::input::type(app.tree, in, text));
        ui::input::submit(*app.dispatcher, in);
    }
    // Answers an open question: yes or no at random; the model hears what a yes resets.
    void answer() {
        if (!node("canvasConfirmar").shown) return;
        const std::string question = labelText("canvasConfirmar", 0);
        if (pick(3) == 0) return call("cancelarBorrado");
        if (question.find("gear") != std::string::npos) paidCash = paidCredit = 0;
        call("confirmarBorrado");
    }
    void closeMessage() {
        if (node("canvasMensaje").shown) call("cerrarMensaje");
    }

    // --- The model: what the player paid for, kept by the walk itself ---
    std::int64_t attributeStart = 0, skillStart = 0, resourceStart = 0;
    std::int64_t cashTrades = 0, creditTrades = 0, paidCash = 0, paidCredit = 0;
    // What each typed quality gave as the player saw it applied, on the step and on the tab.
    std::map<int, std::int64_t> typed, typed2;
    // What the karma stage was entered with.
    struct Entry {
        std::vector<std::int32_t> attributes;
        Records skills;
        std::size_t spells = 0;
        std::vector<bool> qualities;
        std::map<int, std::int64_t> typed;
    } entry;

    bool pastKarma() { return onScreen(kKarmaStep) || onScreen(kGear) || onScreen(kContacts); }
    bool beforeKarma() {
        return onScreen(kAttributes) || onScreen(kSkillStep) || onScreen(kSpellStep) ||
               onScreen(kQualityStep) || onScreen(kPriorities);
    }
    std::int64_t typedIn(int x, const std::map<int, std::int64_t>& values) {
        auto it = values.find(x);
        return it == values.end() ? 0 : it->second;
    }
    std::int64_t qualityPrice(int x, const std::map<int, std::int64_t>& values) {
        if (auto fixed = creation::fixedQualityPrice(x)) return *fixed;
        return typedIn(x, values);
    }
    static std::int64_t skillPoints(const Records& skills) {
        std::int64_t cost = 0;
        for (const auto& r : skills)
            cost += ratingOf(r) + on(r, 3) + on(r, 4);
        return cost;
    }
    std::optional<std::size_t> counterOf(const std::string& name) {
        const auto it = counters.find(lower(name));
        if (it == counters.end()) return std::nullopt;
        return it->second;
    }
    std::int64_t karmaSpent() {
        std::int64_t cost = 0;
        const auto& attrs = wizard().attributeValues();
        for (std::size_t i = 0; i < 9; ++i)
            cost += price(entry.attributes[i], attrs[i]);
        const Records& skills = character().listaSkills;
        for (std::size_t i = 0; i < skills.size(); ++i) {
            const bool kept = i < entry.skills.size();
            cost += price(kept ? ratingOf(entry.skills[i]) : 0, ratingOf(skills[i]));
            for (std::size_t t : {3u, 4u})
                if (on(skills[i], t) && !(kept && on(entry.skills[i], t))) cost += 5;
            if (!kept && !counterOf(skills[i][0])) cost += 3;
        }
        for (int x = 0; x < 78; ++x) {
            const bool now = tabQualities[static_cast<std::size_t>(x)]->on;
            const bool before = entry.qualities[static_cast<std::size_t>(x)];
            const bool positive = creation::isPositiveQuality(x);
            if (before && !now) cost += 2 * qualityPrice(x, entry.typed); // bought off
            if (!before && now) cost += (positive ? 2 : -2) * qualityPrice(x, typed2);
        }
        cost += 5 * static_cast<std::int64_t>(character().listaSpell.size() - entry.spells);
        cost += 5 * (cashTrades + creditTrades);
        return cost;
    }

    // What does not balance, said; empty when every book does.
    std::string imbalance() {
        if (!started) return {}; // a new character's books open when its priorities are left
        const auto& b = wizard().budgets();
        const auto& attrs = wizard().attributeValues();
        std::ostringstream out;
        // Every counter above 0 is one skill of its name at its value; no skill twice.
        std::map<std::size_t, std::int64_t> counted;
        for (const auto& r : character().listaSkills)
            if (auto k = counterOf(r[0]))
                if (!counted.emplace(*k, ratingOf(r)).second)
                    out << "two skills of " << r[0] << "; ";
        for (std::size_t k = 0; k < 88; ++k) {
            const auto it = counted.find(k);
            if (wizard().skillCounters()[k] != (it == counted.end() ? 0 : it->second))
                out << "counter " << k << " is not its skill; ";
        }
        if (!attrs.empty() && (beforeKarma() || pastKarma())) {
            const auto& base = pastKarma() ? entry.attributes : attrs;
            std::int64_t spent = 0;
            for (std::int32_t v : base)
                spent += v - 1;
            if (b.puntosAtt + spent != attributeStart) out << "attribute points; ";
            for (std::int32_t v : attrs)
                if (v < 1) out << "an attribute below 1; ";
        }
        const Records& skillBase = pastKarma() ? entry.skills : character().listaSkills;
        if (b.puntosSkill + skillPoints(skillBase) != skillStart) out << "skill points; ";
        const std::size_t stepSpells = pastKarma() ? entry.spells : character().listaSpell.size();
        if (b.puntosSpellsLeft + static_cast<std::int64_t>(stepSpells) != b.puntosSpells)
            out << "spell points; ";
        if (b.puntosSpells <= 0 && !character().listaSpell.empty()) out << "spells without magic; ";
        if (onScreen(kQualityStep)) {
            std::int64_t cost = 0;
            for (int x = 0; x < 78; ++x)
                if (stepQualities[static_cast<std::size_t>(x)]->on)
                    cost += (creation::isPositiveQuality(x) ? 1 : -1) * qualityPrice(x, typed);
            if (b.puntosKarma + cost != 20) out << "quality karma; ";
        }
        if (pastKarma() && b.puntosKarma2 + karmaSpent() != 50) out << "karma stage; ";
        if (b.puntosResources + paidCash != resourceStart + 2000 * cashTrades) out << "cash; ";
        if (b.puntosDebito + paidCredit != 5000 * creditTrades) out << "credit; ";
        if (b.puntosResources < 0 || b.puntosDebito < 0) out << "cash below 0; ";
        if (onScreen(kKarmaStep) &&
            labelText(kKarmaStep, 0) != "Karma Points: " + std::to_string(b.puntosKarma2))
            out << "karma label; ";
        if (onScreen(kSkillStep) &&
            labelText(kSkillStep, 0) != "Skill points: " + std::to_string(b.puntosSkill))
            out << "skill label; ";
        return out.str();
    }

    // The file of the character just finished holds what was paid for, and nothing else.
    void expectSavedAsPaid(const std::string& name, const Records& skills, const Records& spells,
                           const Records& armor, const std::vector<std::int32_t>& attrs,
                           std::int64_t cash) {
        const auto read = storage::readCharacterFile(dir / (name + ".data"));
        ASSERT_TRUE(read.file) << read.error;
        EXPECT_EQ(read.file->listaSkills, skills);
        EXPECT_EQ(read.file->listaSpell, spells);
        EXPECT_EQ(read.file->listaArmor, armor);
        for (std::size_t i = 0; i < 9; ++i)
            EXPECT_EQ(read.file->puntosAtributos[i][0], attrs[i]) << i;
        // Cash is the money in hand, Debt the whole credit taken.
        EXPECT_EQ(read.file->personajeLista[4], std::to_string(cash));
        EXPECT_EQ(read.file->personajeLista[5], std::to_string(5000 * creditTrades));
    }

    // A new character to the priorities step; the model starts over with it.
    void begin(const std::string& character) {
        name(character);
        next("canvasDefineRole2");
        next("canvasCrearHistoria");
        rank({1, 2, 4, 3, 5});
        cashTrades = creditTrades = paidCash = paidCredit = 0;
        typed.clear();
        typed2.clear();
        attributeStart = skillStart = 0;
        resourceStart = 0;
        started = false;
    }
    // The priorities left forwards: the starts the ranking gives.
    void noteRanking() {
        started = true;
        for (int r = 0; r < 5; ++r) {
            const int v = widget(kPriorities, ui::Kind::Dropdown, r).value;
            if (v == 2) attributeStart = kAttributePoints[static_cast<std::size_t>(r)];
            if (v == 3) skillStart = kSkillPoints[static_cast<std::size_t>(r)];
            if (v == 5) resourceStart = kResources[static_cast<std::size_t>(r)];
        }
    }
    void enterKarma() {
        entry.attributes = wizard().attributeValues();
        entry.skills = character().listaSkills;
        entry.spells = character().listaSpell.size();
        entry.qualities.assign(78, false);
        for (int x = 0; x < 78; ++x)
            entry.qualities[static_cast<std::size_t>(x)] =
                stepQualities[static_cast<std::size_t>(x)]->on;
        entry.typed = typed;
        typed2.clear();
        cashTrades = creditTrades = 0;
    }

    // One edit of a skill entry: a name of the player's own or a counter's, a rating in or out
    // of range.
    void editSkill(const char* panel) {
        const auto& skills = character().listaSkills;
        if (skills.empty()) return;
        const int i = pick(static_cast<int>(skills.size()));
        ASSERT_TRUE(app.dispatcher->relay(node("Skill" + std::to_string(i)), "modificarSkill"));
        std::string name = skills[static_cast<std::size_t>(i)][0];
        if (pick(4) == 0) {
            const char* names[] = {"Knife work", "Rooftop running", "blades", "Rifles", "Swim"};
            name = names[pick(5)];
        }
        ASSERT_TRUE(ui::input::type(app.tree, widget(kSkillEditor, ui::Kind::Input, 0), name));
        ASSERT_TRUE(ui::input::type(app.tree, widget(kSkillEditor, ui::Kind::Input, 1),
                                    std::to_string(pick(15) - 1)));
        call("modificarSkill");
        (void)panel;
        if (node(kSkillEditor).shown) call("cerrarEditor");
    }
    // Deletes an entry of `list` through its editor, answering the question.
    void removeEntry(ListId list) {
        const auto& records = character().*lists::descriptor(list).records;
        if (records.empty()) return;
        // The newest half the time: on the karma step those are the ones it may remove.
        const int n = static_cast<int>(records.size());
        const int i = pick(2) ? n - 1 : pick(n);
        const lists::ListDescriptor& d = lists::descriptor(list);
        ui::Node* entry = gm().lists().listEntry(list, i);
        if (!entry) return;
        ASSERT_TRUE(app.dispatcher->relay(*entry, std::string(d.relayOpen)));
        const std::string editor(d.editorPanel);
        if (!node(editor).shown) return;
        call("eliminarElemento");
        closeMessage();
        const std::size_t before = records.size();
        if (node("canvasConfirmar").shown) call(pick(4) ? "confirmarBorrado" : "cancelarBorrado");
        if (node(editor).shown) call("cerrarEditor");
        const bool gear =
            list != ListId::Skills && list != ListId::Spells && list != ListId::Contacts;
        if (records.size() < before)
            ++visits[gear ? std::string("gear removed")
                          : std::string(d.field) +
                                (pastKarma() ? " removed from the karma stage on" : " removed")];
    }
    // A quality toggle or typed value, on the step (`factor` 1) or the tab (2).
    void quality(const char* panel, std::map<int, std::int64_t>& values) {
        int x = pick(78);
        // On the tab, a third of the time one the qualities step chose: kept or bought off.
        if (panel == std::string(kQualitiesTab) && pick(3) == 0) {
            std::vector<int> before;
            for (int q = 0; q < 78; ++q)
                if (entry.qualities[static_cast<std::size_t>(q)]) before.push_back(q);
            if (!before.empty())
                x = before[static_cast<std::size_t>(pick(static_cast<int>(before.size())))];
        }
        if (pick(3) != 0) {
            const bool state = pick(2);
            ui::Node& t = widget(panel, ui::Kind::Toggle, x);
            if (auto field = creation::typedValueField(x); field && state && !t.on) {
                const auto v =
                    plaintext::parseWholeNumber(widget(panel, ui::Kind::Input, *field).text);
                values[x] = v && *v >= 1 && *v <= 20 ? *v : 0;
            }
            flip(panel, x, state);
            return;
        }
        const int f = pick(3);
        const int qx = kTypedQualities[static_cast<std::size_t>(f)];
        const int kinds = pick(6);
        const std::string text = kinds == 0   ? "x"
                                 : kinds == 1 ? "999"
                                              : std::to_string(pick(24) - 2);
        const auto v = plaintext::parseWholeNumber(text);
        const bool fresh =
            panel == std::string(kQualityStep) || !entry.qualities[static_cast<std::size_t>(qx)];
        if (widget(panel, ui::Kind::Toggle, qx).on && v && *v >= 1 && *v <= 20 && fresh)
            values[qx] = *v;
        confirmTyped(panel, f, text);
    }
    // A handler whose list is not on screen adds nothing.
    void addOffItsList() {
        const lists::ListDescriptor& d = lists::kLists[static_cast<std::size_t>(pick(10))];
        const auto& bound = gm().lists().listLayout(d.id);
        for (ui::Node* p : bound.wizardPanels)
            if (p && ui::Tree::onScreen(*p)) return;
        const std::size_t before = (character().*d.records).size();
        call(std::string(d.handlers.add));
        EXPECT_EQ((character().*d.records).size(), before) << d.handlers.add;
    }

    void stepOnce();
    void walk(unsigned seed, int taps);
    void backToPriorities();

    std::mt19937 rng{20261226};
    std::map<std::pair<std::string, int>, std::vector<ui::Node*>> controls;
    std::vector<ui::Node*> stepQualities, tabQualities;
    std::map<std::string, std::size_t> counters;
    int finished = 0;
    bool started = false;
    std::map<std::string, int> visits;
};

void WizardWalk::stepOnce() {
    for (const char* step : {kPriorities, kAttributes, kSkillStep, kSpellStep, kQualityStep,
                             kKarmaStep, kGear, kContacts})
        if (onScreen(step)) ++visits[step];
    const int roll = pick(100);
    if (roll < 3) return addOffItsList();
    if (onScreen("canvasCrearHistoria")) return next("canvasCrearHistoria");
    if (onScreen(kPriorities)) {
        if (roll < 55) {
            // Two rows swap what they hold: the ranking stays whole.
            const int a = pick(5), b = pick(5);
            const int va = widget(kPriorities, ui::Kind::Dropdown, a).value;
            const int vb = widget(kPriorities, ui::Kind::Dropdown, b).value;
            choose(kPriorities, a, vb);
            choose(kPriorities, b, va);
        } else if (roll < 95) {
            askedNext(kPriorities);
            closeMessage();
            answer();
            if (onScreen(kAttributes)) noteRanking();
        } else {
            askedBack(kPriorities);
            answer();
        }
    } else if (onScreen(kAttributes)) {
        const std::int32_t left = wizard().budgets().puntosAtt;
        // Every point spent, mostly, a few presses at a time; now and then past it or back.
        const int toward = left == 0 ? 10 : 75;
        if (roll < toward) {
            const int presses = 1 + pick(4);
            for (int p = 0; p < presses; ++p)
                if ((left > 0) != (pick(6) == 0))
                    plus(static_cast<std::size_t>(pick(9)));
                else
                    minus(static_cast<std::size_t>(pick(9)));
        } else if (roll < toward + 10) {
            const int d = pick(2);
            const auto options = widget(kAttributes, ui::Kind::Dropdown, d).traits().options.size();
            // "Select" now and then, a choice mostly.
            if (options > 1)
                choose(kAttributes, d, pick(8) == 0 ? 0 : 1 + pick(static_cast<int>(options) - 1));
        } else if (roll < 97) {
            askedNext(kAttributes);
            answer();
            answer(); // a budget's question, then the spells' reset
        } else {
            askedBack(kAttributes);
            answer();
        }
    } else if (onScreen(kSkillStep)) {
        const int y = *creation::counterArgument(pick(88));
        if (roll < 30)
            tap(kSkillStep, "sumarSkill", y);
        else if (roll < 45)
            tap(kSkillStep, "restarSkill", y);
        else if (roll < 55)
            flip(kSkillStep, 2 * pick(70), pick(2));
        else if (roll < 62)
            tap(kSkillStep, "crearNuevaSkill");
        else if (roll < 76)
            editSkill(kSkillStep);
        else if (roll < 83 && !character().listaSkills.empty())
            flip("Skill" + std::to_string(pick(static_cast<int>(character().listaSkills.size()))),
                 pick(2), pick(2));
        else if (roll < 88)
            removeEntry(ListId::Skills);
        else if (roll < 97)
            askedNext(kSkillStep);
        else
            askedBack(kSkillStep);
    } else if (onScreen(kSpellStep)) {
        if (roll < 35)
            tap(kSpellStep, "crearNuevaSpell");
        else if (roll < 50)
            removeEntry(ListId::Spells);
        else if (roll < 75)
            askedNext(kSpellStep);
        else
            askedBack(kSpellStep);
    } else if (onScreen(kQualityStep)) {
        if (roll < 80) {
            quality(kQualityStep, typed);
        } else if (roll < 92) {
            enterKarma();
            askedNext(kQualityStep);
            answer();
        } else {
            askedBack(kQualityStep);
            answer();
        }
    } else if (onScreen(kKarmaStep)) {
        const char* tabs[] = {"abrirAtributos2", "abrirCualidades2", "abrirSpells2", "abrirSkill2"};
        if (roll < 10) {
            tap(kKarmaStep, tabs[pick(4)]);
        } else if (roll < 13) {
            askedBack(kKarmaStep);
            const bool asked = node("canvasConfirmar").shown;
            answer();
            if (!asked || onScreen(kQualityStep)) cashTrades = creditTrades = 0;
            if (onScreen(kQualityStep)) typed2.clear();
        } else if (roll < 20) {
            askedNext(kKarmaStep);
            answer();
        } else if (onScreen(kAttributesTab)) {
            const int x = 2 + 4 * pick(9);
            if (roll < 50) {
                tap(kAttributesTab, "sumarAtributo2", x);
            } else if (roll < 85) {
                tap(kAttributesTab, "restarAtributo2", x);
            } else {
                const int which = pick(2);
                tap(kAttributesTab, "sumarCash", which);
                ++(which ? creditTrades : cashTrades);
            }
        } else if (onScreen(kSkillsTab)) {
            const int y = *creation::counterArgument(pick(88));
            if (roll < 40)
                tap(kSkillsTab, "sumarSkill2", y);
            else if (roll < 50)
                tap(kSkillsTab, "restarSkill2", y);
            else if (roll < 58)
                flip(kSkillsTab, 2 * pick(70), pick(2));
            else if (roll < 68)
                tap(kSkillsTab, "crearNuevaSkill");
            else if (roll < 78)
                editSkill(kSkillsTab);
            else if (roll < 84 && !character().listaSkills.empty())
                flip("Skill" +
                         std::to_string(pick(static_cast<int>(character().listaSkills.size()))),
                     pick(2), pick(2));
            else
                removeEntry(ListId::Skills);
        } else if (onScreen(kSpellsTab)) {
            if (roll < 60)
                tap(kSpellsTab, "crearNuevaSpell");
            else
                removeEntry(ListId::Spells);
        } else if (onScreen(kQualitiesTab)) {
            quality(kQualitiesTab, typed2);
        }
    } else if (onScreen(kGear)) {
        const char* tabs[] = {"abrirGearRange",         "abrirGearMelee",   "abrirGearArmor",
                              "abrirGearAugmentations", "abrirGearVehicle", "abrirGearOthers"};
        bool tabOpen = false;
        for (ListId list : {ListId::Ranged, ListId::Melee, ListId::Armor, ListId::Augmentations,
                            ListId::OtherGear})
            if (ui::Node* p = gm().lists().listLayout(list).wizardPanels[0])
                tabOpen = tabOpen || ui::Tree::onScreen(*p);
        if (roll < 15 || (!tabOpen && roll < 60)) {
            tap(kGear, tabs[pick(6)]);
        } else if (roll < 40) {
            const int field = pick(2);
            const int kind = pick(8);
            const std::int64_t amount = kind == 0 ? -500 : kind == 1 ? 1000000000 : pick(30000);
            const std::string text = kind == 2 ? "a lot" : std::to_string(amount);
            ASSERT_TRUE(ui::input::type(app.tree, widget(kGear, ui::Kind::Input, field), text));
            const std::int32_t left =
                field == 0 ? wizard().budgets().puntosResources : wizard().budgets().puntosDebito;
            call("comprarGearCash", field);
            if (kind != 2 && amount >= 0 && amount <= left)
                (field ? paidCredit : paidCash) += amount;
        } else if (roll < 62) {
            for (ListId list : {ListId::Ranged, ListId::Melee, ListId::Armor, ListId::Augmentations,
                                ListId::OtherGear}) {
                ui::Node* p = gm().lists().listLayout(list).wizardPanels[0];
                if (p && ui::Tree::onScreen(*p))
                    call(std::string(lists::descriptor(list).handlers.add));
            }
        } else if (roll < 78) {
            for (ListId list : {ListId::Ranged, ListId::Melee, ListId::Armor, ListId::Augmentations,
                                ListId::OtherGear})
                if (ui::Node* p = gm().lists().listLayout(list).wizardPanels[0];
                    p && ui::Tree::onScreen(*p))
                    removeEntry(list);
        } else if (roll < 93) {
            askedNext(kGear);
            answer();
        } else if (roll < 97) {
            askedBack(kGear);
            answer();
        } else {
            backToPriorities();
        }
    } else if (onScreen(kContacts)) {
        if (roll < 40) {
            tap(kContacts, "crearNuevaContacto");
        } else if (roll < 55) {
            removeEntry(ListId::Contacts);
        } else if (roll < 75) {
            askedBack(kContacts);
            answer();
        } else {
            // Finish: what the file holds is what was paid for.
            const std::string who = "Walker" + std::to_string(finished++);
            const Records skills = character().listaSkills, spells = character().listaSpell,
                          armor = character().listaArmor;
            const auto attrs = wizard().attributeValues();
            const std::int64_t cash =
                std::int64_t{wizard().budgets().puntosResources} + wizard().budgets().puntosDebito;
            const std::string saved = gm().session().nombreArchivo;
            finish();
            ASSERT_TRUE(node("canvasPersonaje").shown);
            expectSavedAsPaid(saved, skills, spells, armor, attrs, cash);
            call("atrasPersonaje");
            begin(who);
        }
    }
}

// Back step by step from where the walk stands to the priorities, each question answered as it
// comes (going back through the karma stage undoes it).
void WizardWalk::backToPriorities() {
    const char* steps[] = {kContacts,  kGear,      kKarmaStep, kQualityStep,
                           kSpellStep, kSkillStep, kAttributes};
    for (const char* step : steps) {
        if (!onScreen(step)) continue;
        askedBack(step);
        answer();
        if (step == std::string(kKarmaStep)) {
            if (!onScreen(kQualityStep)) return; // the stage kept: stay
            cashTrades = creditTrades = 0;
            typed2.clear();
        }
    }
}

void WizardWalk::walk(unsigned seed, int taps) {
    rng.seed(seed);
    begin("Walker");
    for (int n = 0; n < taps; ++n) {
        SCOPED_TRACE(n);
        ASSERT_NO_FATAL_FAILURE(stepOnce());
        // A question the tap asked (a budget left over, a reset named) is answered either way.
        answer();
        closeMessage();
        const std::string wrong = imbalance();
        ASSERT_EQ(wrong, "") << "after tap " << n;
    }
    // The walk went everywhere it should, and finished characters on the way.
    for (const char* step : {kPriorities, kAttributes, kSkillStep, kSpellStep, kQualityStep,
                             kKarmaStep, kGear, kContacts})
        EXPECT_GE(visits[step], 10) << step;
    EXPECT_GE(finished, 1);
    for (const char* removal :
         {"listaSkills removed", "listaSkills removed from the karma stage on",
          "listaSpell removed", "gear removed"})
        EXPECT_GE(visits[removal], 1) << removal;
}

// Two walks of their own taps: each short enough for a slow build, together covering more.
TEST_F(WizardWalk, NoSequenceOfTapsMakesOrLosesAPointKarmaOrCash) {
    walk(20261226, 2000);
}

TEST_F(WizardWalk, NorDoesAnotherSequence) {
    walk(20270101, 2000);
}

// The walk's books catch a refund that gives back one point too many.
TEST_F(WizardWalk, TheBooksCatchABrokenRefund) {
    begin("Walker");
    next(kPriorities);
    noteRanking();
    choose(kAttributes, 0, 1);
    choose(kAttributes, 1, 1);
    for (std::size_t i = 0; i < 20; ++i)
        plus(0);
    next(kAttributes);
    ASSERT_TRUE(onScreen(kSkillStep));
    tap(kSkillStep, "sumarSkill", 12);
    tap(kSkillStep, "sumarSkill", 12);
    tap(kSkillStep, "crearNuevaSkill");
    ASSERT_EQ(imbalance(), "");
    // Bows at 2 deleted through its editor gives back its two points.
    ASSERT_TRUE(app.dispatcher->relay(node("Skill0"), "modificarSkill"));
    call("eliminarElemento");
    call("confirmarBorrado");
    ASSERT_EQ(character().listaSkills.size(), 1u);
    ASSERT_EQ(imbalance(), "");
    // A refund one point too generous leaves one point more than the books say was paid for:
    // told here as a start one point short.
    skillStart -= 1;
    EXPECT_NE(imbalance().find("skill points"), std::string::npos) << imbalance();
}

} // namespace
