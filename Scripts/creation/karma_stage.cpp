// The karma stage: 50 karma spent over four tabs (attributes and cash, qualities at twice their
// price, spells, skills and their counters). What the stage was entered with is kept: its
// raises go no lower, what was bought before costs nothing and stays (a negative quality taken
// before is bought off at twice its bonus), and going back to the qualities step undoes its
// purchases. Leaving it forwards builds the character's qualities.
#include <algorithm>
#include <array>

#include "Scripts/creation/guide_texts.h"
#include "Scripts/creation/karma_prices.h"
#include "Scripts/creation/quality_prices.h"
#include "Scripts/creation/skill_counters.h"
#include "Scripts/creation/wizard.h"
#include "Scripts/creation/wizard_steps.h"
#include "Scripts/handler_registration.h"
#include "Scripts/lists/item_lists.h"
#include "Scripts/lists/lists.h"
#include "Scripts/lists/number_fields.h"
#include "Scripts/sheet/sheet.h"
#include "text/numbers.h"
#include "ui/widgets.h"

namespace {

constexpr std::int32_t kKarmaStageBudget = 50;
constexpr std::int64_t kSkillToggleKarma = creation::kSpecialtyKarma;
constexpr std::int32_t kTradeKarma = 5;
constexpr std::int32_t kCashPerTrade = 2000;
constexpr std::int32_t kCreditPerTrade = 5000;
constexpr int kAttributeCount = 9;
// The toggles of the counters' rows on both skill panels (two a row for counters 0 to 69).
constexpr int kRowToggles = 140;
// Attribute i shows at label 2 + 4i of the attributes tab; cash and credit at 37 and 40.
constexpr int kCashLabel = 37;
constexpr int kCreditLabel = 40;
// Label 2 of the karma step says to pick a tab; it shows while none is open.
constexpr int kPickTabLabel = 2;
// The blank cards of the karma step carry this tag, so the wizard's reset clears them.
constexpr const char* kBlankCardTag = "Spe";

constexpr ui::Colour kOpenTab{1, 0, 0, 1};
constexpr ui::Colour kOtherTab{1, 1, 1, 1};

// Copies the quality toggles of `panel` into the flags.
void copyToggles(const ui::Node* panel, std::vector<bool>& flags) {
    for (int i = 0; i < creation::kQualityCount && static_cast<std::size_t>(i) < flags.size(); ++i)
        if (const ui::Node* t = ui::toggleOf(const_cast<ui::Node*>(panel), i))
            flags[static_cast<std::size_t>(i)] = t->on;
}

// Attribute i of the argument x = 2 + 4i, or -1.
int attributeOf(int x) {
    return x >= 2 && x <= 2 + 4 * (kAttributeCount - 1) && (x - 2) % 4 == 0 ? (x - 2) / 4 : -1;
}

} // namespace

void Wizard::enterKarmaStage() {
    karmaEntry.attributes = puntAtt;
    karmaEntry.counters = puntSkill;
    karmaEntry.skills = character_.listaSkills;
    karmaEntry.spells = character_.listaSpell;
    karmaEntry.qualities = boolCualidades;
    karmaEntry.cashBought = 0;
    karmaEntry.creditBought = 0;
    karmaQualityCharge.fill(0);
    karmaToggleCharged.fill(false);
    // The tab's toggles show the specialties the skill allocation step bought with its skills,
    // which cost nothing here: toggle 2k is counter k's.
    karmaEntry.specialties.assign(kRowToggles, false);
    for (const auto& record : character_.listaSkills)
        if (const auto k = record.size() > 3 ? counterNamed(record[0]) : std::nullopt;
            k && 2 * *k < karmaEntry.specialties.size())
            karmaEntry.specialties[2 * *k] = record[3] == "True";
    showSpecialties();
    openKarmaTab(nullptr);
}

void Wizard::undoKarmaStage() {
    puntAtt = karmaEntry.attributes;
    puntSkill = karmaEntry.counters;
    showCounters();
    character_.listaSkills = karmaEntry.skills;
    character_.listaSpell = karmaEntry.spells;
    // What the cash bought paid for went first (atrasKarma): the figures never go below 0.
    charge(budgets_.puntosResources, karmaEntry.cashBought);
    charge(budgets_.puntosDebito, karmaEntry.creditBought);
    karmaEntry.cashBought = 0;
    karmaEntry.creditBought = 0;
    karmaQualityCharge.fill(0);
    karmaToggleCharged.fill(false);
    showSpecialties();
    removeBlankCards();
    budgets_.puntosKarma2 = kKarmaStageBudget;
    showKarmaPoints();
}

void Wizard::showSpecialties() {
    const std::vector<bool>& chosen = karmaEntry.specialties;
    for (std::size_t k = 0; k < specialtyToggles_[1].size(); ++k) {
        // Found once: layout widgets live as long as the app.
        ui::Node*& t = specialtyToggles_[1][k];
        if (!t) t = ui::toggleOf(canvasCrearSkill2, static_cast<int>(2 * k));
        if (t) tree_.setOn(*t, 2 * k < chosen.size() && chosen[2 * k]);
    }
}

void Wizard::removeBlankCards() {
    tree_.removeTagged(kBlankCardTag);
    for (ui::Node* c : {padreSpell2, padreCom})
        if (c) tree_.setHeight(*c, 0);
}

void Wizard::openKarmaTab(ui::Node* tab) {
    ui::Node* const tabs[] = {canvasCrearAtri2, canvasCualidades2, canvasCrearSpell2,
                              canvasCrearSkill2};
    for (int b = 0; b < 4; ++b)
        if (ui::Node* button = ui::buttonOf(canvasCrearCosteAdv, b))
            tree_.setColour(*button, tabs[b] == tab ? kOpenTab : kOtherTab);
    // The qualities tab's toggles are kept in the flags whenever it is left or reopened, so
    // that opening it again (from the flags) never undoes a paid choice.
    if (stepShown(canvasCualidades2)) copyToggles(canvasCualidades2, boolCualidades);
    for (ui::Node* t : tabs)
        session_.show(t, t == tab);
    if (ui::Node* hint = ui::labelOf(canvasCrearCosteAdv, kPickTabLabel))
        tree_.setShown(*hint, tab == nullptr);
}

void Wizard::abrirAtributos2() {
    if (!stepShown(canvasCrearCosteAdv)) return;
    openKarmaTab(canvasCrearAtri2);
    for (int i = 0; i < kAttributeCount; ++i)
        if (ui::Node* l = ui::labelOf(canvasCrearAtri2, 2 + 4 * i))
            tree_.setText(*l, static_cast<std::size_t>(i) < puntAtt.size()
                                  ? std::to_string(puntAtt[static_cast<std::size_t>(i)])
                                  : std::string());
    if (ui::Node* l = ui::labelOf(canvasCrearAtri2, kCashLabel))
        tree_.setText(*l, creation::moneyText(budgets_.puntosResources));
    if (ui::Node* l = ui::labelOf(canvasCrearAtri2, kCreditLabel))
        tree_.setText(*l, creation::moneyText(budgets_.puntosDebito));
}

void Wizard::abrirCualidades2() {
    if (!stepShown(canvasCrearCosteAdv)) return;
    openKarmaTab(canvasCualidades2);
    for (int i = 0; i < creation::kQualityCount; ++i)
        if (ui::Node* t = ui::toggleOf(canvasCualidades2, i))
            if (static_cast<std::size_t>(i) < boolCualidades.size())
                tree_.setOn(*t, boolCualidades[static_cast<std::size_t>(i)]);
}

void Wizard::abrirSpells2() {
    if (!stepShown(canvasCrearCosteAdv)) return;
    openKarmaTab(canvasCrearSpell2);
    sayWhetherSpellsAllowed(true);
    // Built from the list each time, so that the tab shows it however the step was reached
    // (from the qualities step, or back from the gear step).
    lists_.rebuildWizardEntries(lists::ListId::Spells, true);
}

void Wizard::abrirSkill2() {
    if (!stepShown(canvasCrearCosteAdv)) return;
    openKarmaTab(canvasCrearSkill2);
    lists_.rebuildWizardEntries(lists::ListId::Skills, true);
    showCounters();
}

void Wizard::sumarAtributo2(int x) {
    if (!stepShown(canvasCrearAtri2)) return;
    const int i = attributeOf(x);
    if (i >= 0 && static_cast<std::size_t>(i) < puntAtt.size()) {
        std::int32_t& value = puntAtt[static_cast<std::size_t>(i)];
        const auto price = creation::exactKarmaForChange(value, std::int64_t{value} + 1);
        if (price && charge(budgets_.puntosKarma2, *price)) {
            ++value;
            if (ui::Node* l = ui::labelOf(canvasCrearAtri2, x))
                tree_.setText(*l, std::to_string(value));
            refreshCounterPools();
        }
    }
    showKarmaPoints();
}

void Wizard::restarAtributo2(int x) {
    if (!stepShown(canvasCrearAtri2)) return;
    const int i = attributeOf(x);
    const auto at = static_cast<std::size_t>(i);
    // No lower than the attributes step left it: this stage gives back only what it charged.
    if (i >= 0 && at < puntAtt.size() && at < karmaEntry.attributes.size() &&
        puntAtt[at] > karmaEntry.attributes[at]) {
        const auto price =
            creation::exactKarmaForChange(puntAtt[at], std::int64_t{puntAtt[at]} - 1);
        if (price && charge(budgets_.puntosKarma2, *price)) {
            --puntAtt[at];
            if (ui::Node* l = ui::labelOf(canvasCrearAtri2, x))
                tree_.setText(*l, std::to_string(puntAtt[at]));
            refreshCounterPools();
        }
    }
    showKarmaPoints();
}

void Wizard::stepSkillForKarma(int y, std::int32_t by) {
    if (!stepShown(canvasCrearSkill2)) return;
    if (const auto k = creation::counterOfArgument(y)) {
        const auto at = static_cast<std::size_t>(*k);
        // A counter never goes below what the stage was entered with: the stage gives back only
        // what it charged.
        // Nor above the highest rating of a new character's skill.
        const std::int64_t changed = std::int64_t{puntSkill[at]} + by;
        const auto price = creation::exactKarmaForChange(puntSkill[at], changed);
        if ((by > 0 ? changed <= lists::kWizardRating : puntSkill[at] > karmaEntry.counters[at]) &&
            price && charge(budgets_.puntosKarma2, *price)) {
            puntSkill[at] = static_cast<std::int32_t>(changed);
            showCounter(at);
            counterChanged(at);
        }
    }
    showKarmaPoints();
}

void Wizard::seleccionarAtributoSepecial2(int x) {
    if (!stepShown(canvasCrearSkill2)) return;
    // Toggle 2k is counter k's specialty; the odd ones are never shown.
    ui::Node* toggle =
        x >= 0 && x % 2 == 0 && x < kRowToggles ? ui::toggleOf(canvasCrearSkill2, x) : nullptr;
    const auto at = static_cast<std::size_t>(x);
    const std::size_t k = at / 2;
    // Chosen on the skill allocation step: it costs nothing here, and stays, since switching it
    // off would lose the point it was bought with. A specialty of no skill buys nothing.
    const bool chosenBefore =
        toggle && at < karmaEntry.specialties.size() && karmaEntry.specialties[at];
    if (toggle && ((chosenBefore && !toggle->on) || (toggle->on && puntSkill[k] <= 0))) {
        tree_.setOn(*toggle, !toggle->on);
    } else if (toggle && !chosenBefore && toggle->on != karmaToggleCharged[at] &&
               charge(budgets_.puntosKarma2, toggle->on ? kSkillToggleKarma : -kSkillToggleKarma)) {
        karmaToggleCharged[at] = toggle->on;
        counterSpecialtyChanged(k, toggle->on);
    }
    showKarmaPoints();
}

void Wizard::seleccionarCualidad2(int x) {
    if (escritura || !stepShown(canvasCualidades2)) return;
    ui::Node* toggle = creation::isQuality(x) ? ui::toggleOf(canvasCualidades2, x) : nullptr;
    const auto at = static_cast<std::size_t>(x);
    const bool chosenBefore =
        toggle && at < karmaEntry.qualities.size() && karmaEntry.qualities[at];
    if (toggle && chosenBefore && creation::isPositiveQuality(x)) {
        // A positive quality bought on the qualities step stays: dropping it here would lose
        // what it cost there.
        if (!toggle->on) tree_.setOn(*toggle, true);
    } else if (toggle && chosenBefore) {
        // A negative quality taken on the qualities step gave its bonus there: buying it off
        // here costs twice that bonus, as the tab's prices say, and taking it again gives it
        // back.
        const std::int64_t bonus = qualityCharge[at];
        settleCharge(budgets_.puntosKarma2, karmaQualityCharge[at], toggle->on ? 0 : -2 * bonus);
    } else if (toggle) {
        settleQuality(budgets_.puntosKarma2, karmaQualityCharge[at], *toggle, canvasCualidades2, x,
                      2);
    }
    showKarmaPoints();
}

void Wizard::inputCualidad2(int x) {
    if (!stepShown(canvasCualidades2)) return;
    sayTypedQualityRefusal(canvasCualidades2, x);
    const ui::Node* toggle = ui::toggleOf(canvasCualidades2, x);
    const auto at = static_cast<std::size_t>(x);
    const bool chosenBefore =
        toggle && at < karmaEntry.qualities.size() && karmaEntry.qualities[at];
    if (toggle && toggle->on && !chosenBefore)
        if (const auto typed = typedQualityValue(canvasCualidades2, x))
            settleCharge(budgets_.puntosKarma2, karmaQualityCharge[at],
                         creation::qualityEffect(x, *typed, 2));
    showKarmaPoints();
}

void Wizard::crearSpell2() {
    if (!stepShown(canvasCrearCosteAdv) || !spell || !padreSpell2) return;
    // A blank card is a place to write on, never stored with the character: it costs nothing
    // (a spell bought on the spells tab is a list entry, charged as it is added).
    tree_.clone(*spell, *padreSpell2, kBlankCardTag, kBlankCardTag, 1.0);
    tree_.setHeight(*padreSpell2, padreSpell2->height + 100);
}

void Wizard::annadirSpellCombat() {
    if (!stepShown(canvasCrearCosteAdv) || !spell || !padreCom) return;
    tree_.clone(*spell, *padreCom, kBlankCardTag, kBlankCardTag, 1.0);
    tree_.setHeight(*padreCom, padreCom->height + 100);
}

void Wizard::sumarCash(int x) {
    if (!stepShown(canvasCrearAtri2)) return;
    if (x == 0 || x == 1) {
        std::int32_t& figure = x == 1 ? budgets_.puntosDebito : budgets_.puntosResources;
        std::int32_t& bought = x == 1 ? karmaEntry.creditBought : karmaEntry.cashBought;
        const std::int32_t amount = x == 1 ? kCreditPerTrade : kCashPerTrade;
        std::int32_t newFigure = figure, newBought = bought, newKarma = budgets_.puntosKarma2;
        if (charge(newFigure, -amount) && charge(newBought, -amount) &&
            charge(newKarma, kTradeKarma)) {
            figure = newFigure;
            bought = newBought;
            budgets_.puntosKarma2 = newKarma;
        }
    }
    if (ui::Node* l = ui::labelOf(canvasCrearAtri2, kCashLabel))
        tree_.setText(*l, creation::moneyText(budgets_.puntosResources));
    if (ui::Node* l = ui::labelOf(canvasCrearAtri2, kCreditLabel))
        tree_.setText(*l, creation::moneyText(budgets_.puntosDebito));
    showKarmaPoints();
}

std::optional<std::int32_t> Wizard::karmaTogglePrice(int entry, int t, bool on) const {
    const auto at = static_cast<std::size_t>(entry);
    if (entry >= 0 && at < karmaEntry.skills.size() && karmaEntry.skills[at].size() > 4 &&
        karmaEntry.skills[at][3 + static_cast<std::size_t>(t)] == "True") {
        // Bought on the skill allocation step: it costs nothing here and is not dropped here.
        if (!on) return std::nullopt;
        return 0;
    }
    return static_cast<std::int32_t>(kSkillToggleKarma);
}

std::optional<std::int64_t> Wizard::karmaRatingCharge(int entry, std::int32_t from,
                                                      std::int32_t to) const {
    std::int32_t floor = 0;
    const auto at = static_cast<std::size_t>(entry);
    if (entry >= 0 && at < karmaEntry.skills.size() && karmaEntry.skills[at].size() > 1)
        floor = plaintext::parseWholeNumber(karmaEntry.skills[at][1]).value_or(from);
    if (to < floor) return std::nullopt;
    return creation::exactKarmaForChange(from, to);
}

void Wizard::siguienteKarma() {
    if (!stepShown(canvasCrearCosteAdv)) return;
    // The flags follow the qualities tab if it is open; coming back, the step shows no tab
    // until one is picked (the tabs' entries, removed below, are rebuilt when it opens).
    if (stepShown(canvasCualidades2)) copyToggles(canvasCualidades2, boolCualidades);
    character_.listaCualidades = storage::CharacterFile::Records{};
    for (int i = 0; i < creation::kQualityCount; ++i) {
        ui::Node* t = ui::toggleOf(canvasCualidades2, i);
        if (!t || !t->on) continue;
        character_.listaCualidades.push_back(
            {ui::textOf(ui::labelOf(t, 0)),
             creation::isPositiveQuality(i) ? "Positive" : "Negative", ""});
    }
    for (lists::ListId list : {lists::ListId::Skills, lists::ListId::Spells})
        lists_.clearWizardEntries(list, true);
    openKarmaTab(nullptr);
    switchStep(canvasCrearCosteAdv, canvasCrearGear);
    // The one way into the gear step: both amounts, and its entries rebuilt from their lists.
    enterGearStep();
}

void Wizard::atrasKarma() {
    if (!stepShown(canvasCrearCosteAdv)) return;
    auto goBack = [this] {
        if (!stepShown(canvasCrearCosteAdv)) return;
        // Cash this stage bought that paid for gear takes the gear with it.
        if (karmaEntry.cashBought > budgets_.puntosResources ||
            karmaEntry.creditBought > budgets_.puntosDebito)
            resetGearAndPayments();
        for (lists::ListId list : {lists::ListId::Skills, lists::ListId::Spells})
            lists_.clearWizardEntries(list, true);
        undoKarmaStage();
        switchStep(canvasCrearCosteAdv, canvasCualidades);
    };
    if (karmaEntry.cashBought > budgets_.puntosResources ||
        karmaEntry.creditBought > budgets_.puntosDebito) {
        session_.confirmation.ask("Going back gives up what this stage bought, and the cash it "
                                  "bought has paid for gear: the gear goes too. Go back?",
                                  "Go back", goBack);
        return;
    }
    goBack();
}

void Wizard::registerKarmaStageHandlers(HandlerRegistrar<Wizard>& r) {
    // The step's tabs in the order of their rows in the step table, each opened by the handler
    // its row names.
    constexpr std::array<void (Wizard::*)(), 4> kOpenTab{
        &Wizard::abrirAtributos2, &Wizard::abrirCualidades2, &Wizard::abrirSpells2,
        &Wizard::abrirSkill2};
    static_assert(std::count_if(creation::kWizardPanels.begin(), creation::kWizardPanels.end(),
                                [](const creation::WizardPanel& row) {
                                    return row.role == creation::PanelRole::KarmaTab;
                                }) == std::ssize(kOpenTab));
    std::size_t tab = 0;
    for (const creation::WizardPanel& row : creation::kWizardPanels)
        if (row.role == creation::PanelRole::KarmaTab)
            r.none(std::string(row.open).c_str(), kOpenTab[tab++]);
    r.whole("sumarAtributo2", &Wizard::sumarAtributo2);
    r.whole("restarAtributo2", &Wizard::restarAtributo2);
    r.whole("sumarSkill2", &Wizard::stepSkillForKarma, 1);
    r.whole("restarSkill2", &Wizard::stepSkillForKarma, -1);
    r.whole("seleccionarAtributoSepecial2", &Wizard::seleccionarAtributoSepecial2);
    r.whole("seleccionarCualidad2", &Wizard::seleccionarCualidad2);
    r.whole("inputCualidad2", &Wizard::inputCualidad2);
    r.none("crearSpell2", &Wizard::crearSpell2);
    r.none("annadirSpellCombat", &Wizard::annadirSpellCombat);
    r.whole("sumarCash", &Wizard::sumarCash);
    r.none("siguienteKarma", &Wizard::siguienteKarma);
    r.none("atrasKarma", &Wizard::atrasKarma);
}
