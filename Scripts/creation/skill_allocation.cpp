// The skill allocation step: 88 counters that move one skill point each way, the priced
// toggles beside them, and the step's next and back buttons. Each counter above 0 is one of
// the character's skills, kept in the skill list beside the skills typed by hand
// (counter_skills.cpp). Also the reset of every spending step for a new character.
#include <sstream>

#include "Scripts/creation/guide_texts.h"
#include "Scripts/creation/skill_counters.h"
#include "Scripts/creation/wizard.h"
#include "Scripts/handler_registration.h"
#include "Scripts/lists/item_lists.h"
#include "Scripts/lists/lists.h"
#include "Scripts/lists/number_fields.h"
#include "Scripts/sheet/sheet.h"
#include "text/numbers.h"
#include "ui/widgets.h"

namespace {

// The look of an overspent budget.
constexpr const char* kWarnStyle = "warn";
// A priced toggle of the skill allocation step costs one skill point.
constexpr std::int32_t kTogglePoints = 1;

} // namespace

void Wizard::showBudget(ui::Node* label, const std::string& prefix, std::int32_t value) {
    if (!label) return;
    tree_.setText(*label, prefix + std::to_string(value));
    // The label's own style words, with "warn" while the budget is below 0.
    std::string style;
    std::istringstream words(label->traits().style);
    for (std::string w; words >> w;)
        if (w != kWarnStyle) style += (style.empty() ? "" : " ") + w;
    if (value < 0) style += style.empty() ? kWarnStyle : std::string(" ") + kWarnStyle;
    tree_.setStyle(*label, style);
}

void Wizard::showSkillPoints() {
    showBudget(ui::labelOf(canvasCrearSkill, 0), "Skill points: ", budgets_.puntosSkill);
}

void Wizard::showKarmaPoints() {
    showBudget(ui::labelOf(canvasCrearCosteAdv, 0), "Karma Points: ", budgets_.puntosKarma2);
}

void Wizard::spendSkillPoints(std::int64_t points) {
    charge(budgets_.puntosSkill, points);
    showSkillPoints();
}

void Wizard::spendKarma(std::int64_t karma) {
    charge(budgets_.puntosKarma2, karma);
    showKarmaPoints();
}

void Wizard::showCounter(std::size_t k) {
    const int index = static_cast<int>(k);
    const std::string value = std::to_string(puntSkill[k]);
    ui::Node* const panels[] = {canvasCrearSkill, canvasCrearSkill2};
    const creation::SkillPanel kinds[] = {creation::SkillPanel::Step,
                                          creation::SkillPanel::KarmaTab};
    for (std::size_t p = 0; p < 2; ++p) {
        ui::Node*& l = counterLabels[p][k];
        if (!l) l = ui::labelOf(panels[p], creation::counterValueLabel(index, kinds[p]));
        if (l) tree_.setText(*l, value);
    }
}

void Wizard::showCounters() {
    for (std::size_t k = 0; k < kSkillCounterCount; ++k)
        showCounter(k);
}

void Wizard::stepSkill(int y, std::int32_t by) {
    if (!stepShown(canvasCrearSkill)) return;
    // A point moves only between the budget and a counter, which keeps to a skill's ratings:
    // minus at 0 and plus at the highest rating do nothing.
    const auto k = creation::counterOfArgument(y);
    if (!k) return;
    const auto at = static_cast<std::size_t>(*k);
    const std::int32_t value = puntSkill[at] + by;
    if (value < 0 || value > lists::kWizardRating || !charge(budgets_.puntosSkill, by)) return;
    puntSkill[at] = value;
    showSkillPoints();
    showCounter(at);
    counterChanged(at);
}

void Wizard::seleccionarAtributoSepecial(int x) {
    if (!stepShown(canvasCrearSkill)) return;
    ui::Node* toggle = x >= 0 && x < static_cast<int>(kSkillCounterCount)
                           ? ui::toggleOf(canvasCrearSkill, 2 * x)
                           : nullptr;
    const auto at = static_cast<std::size_t>(x);
    if (toggle && toggle->on && puntSkill[at] <= 0) {
        // A specialty of a skill the character does not have buys nothing.
        tree_.setOn(*toggle, false);
    } else if (toggle && toggle->on != specialtyCharged[at] &&
               charge(budgets_.puntosSkill, toggle->on ? kTogglePoints : -kTogglePoints)) {
        // Charged when it turns on, refunded when it turns off: a repeated call changes nothing.
        specialtyCharged[at] = toggle->on;
        counterSpecialtyChanged(at, toggle->on);
    }
    showSkillPoints();
}

void Wizard::siguienteSkill() {
    if (!stepShown(canvasCrearSkill)) return;
    // The records stay in the skill list; the spells step shows the spells its list holds.
    lists_.clearWizardEntries(lists::ListId::Skills, false);
    switchStep(canvasCrearSkill, canvasCrearSpell);
    lists_.rebuildWizardEntries(lists::ListId::Spells, false);
    showSpellPoints();
    // The step says at once when the character has no spells to choose.
    sayWhetherSpellsAllowed(false);
    // What the magic chosen gives, in words.
    if (ui::Node* l = ui::labelOf(canvasCrearSpell, kSpellsMagicLabel))
        tree_.setText(
            *l, character_.personajeLista.size() > 5
                    ? creation::magicExplained(character_.personajeLista[5], budgets_.puntosSpells)
                    : std::string());
}

void Wizard::atrasSkill() {
    if (!stepShown(canvasCrearSkill)) return;
    switchStep(canvasCrearSkill, canvasResume);
    // The magic and metatype texts that leaving the attributes step inserted.
    if (character_.personajeLista.size() > 5) {
        character_.personajeLista.erase(character_.personajeLista.begin() + 5);
        character_.personajeLista.erase(character_.personajeLista.begin() + 4);
    }
}

void Wizard::resetSpendingSteps() {
    qualitiesEntered_ = false;
    prioritiesLeftWith_.reset();
    saySpellRefused(false, "");
    saySpellRefused(true, "");
    puntSkill.fill(0);
    showCounters();
    specialtyCharged.fill(false);
    karmaToggleCharged.fill(false);
    qualityCharge.fill(0);
    karmaQualityCharge.fill(0);
    boolCualidades.assign(kQualityCount, false);
    karmaEntry = KarmaEntry{};
    for (ui::Node* panel :
         {canvasCrearSkill, canvasCrearSkill2, canvasCualidades, canvasCualidades2}) {
        if (!panel) continue;
        ui::forEachOfKind(*panel, ui::Kind::Toggle, [this](ui::Node& t) { tree_.setOn(t, false); });
    }
    for (ui::Node* panel : {canvasCualidades, canvasCualidades2}) {
        if (!panel) continue;
        ui::forEachOfKind(*panel, ui::Kind::Input, [this](ui::Node& in) { tree_.setText(in, ""); });
    }
    removeBlankCards();
    // The containers as the app starts them.
    for (lists::ListId list : {lists::ListId::Skills, lists::ListId::Spells})
        for (ui::Node* c : lists_.listLayout(list).wizardContainers)
            if (c) tree_.setHeight(*c, 0);
    openKarmaTab(nullptr);
}

void Wizard::registerSkillAllocationHandlers(HandlerRegistrar<Wizard>& r) {
    r.whole("sumarSkill", &Wizard::stepSkill, 1);
    r.whole("restarSkill", &Wizard::stepSkill, -1);
    r.whole("seleccionarAtributoSepecial", &Wizard::seleccionarAtributoSepecial);
    r.none("siguienteSkill", &Wizard::siguienteSkill);
    r.none("atrasSkill", &Wizard::atrasSkill);
}
