// The skill allocation step: 88 counters that move one skill point each way, the priced
// toggles beside them, and the step's next and back buttons. The counters are a worksheet kept
// for the karma step; the skill list's entries are what the character keeps. Also the reset of
// every spending step for a new character.
#include <sstream>

#include "Scripts/GameManager.h"
#include "Scripts/creation/skill_counters.h"
#include "Scripts/handler_registration.h"
#include "Scripts/lists/item_lists.h"
#include "text/numbers.h"
#include "ui/widgets.h"

namespace {

// A list container's height with no entry; each entry adds 100.
constexpr double kEmptyListHeight = 100;
// The look of an overspent budget.
constexpr const char* kWarnStyle = "warn";
// A priced toggle of the skill allocation step costs one skill point.
constexpr std::int32_t kTogglePoints = 1;

} // namespace

void GameManager::showBudget(ui::Node* label, const std::string& prefix, std::int32_t value) {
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

void GameManager::showCounter(std::size_t k) {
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

void GameManager::showCounters() {
    for (std::size_t k = 0; k < kSkillCounterCount; ++k)
        showCounter(k);
}

void GameManager::clearEntries(lists::ListId list, ui::Node* container) {
    tree_.removeTagged(std::string(lists::descriptor(list).tag));
    if (container) tree_.setHeight(*container, kEmptyListHeight);
}

void GameManager::rebuildEntries(lists::ListId list, ui::Node* container) {
    clearEntries(list, container);
    if (!container) return;
    const Records& records = character_.*lists::descriptor(list).records;
    for (std::size_t i = 0; i < records.size(); ++i)
        addListEntry(list, i, *container);
}

void GameManager::sumarSkill(int y) {
    if (!stepShown(canvasCrearSkill)) return;
    puntosSkill = plaintext::wrappingSubtract(puntosSkill, 1);
    showSkillPoints();
    if (const auto k = creation::counterOfArgument(y)) {
        const auto at = static_cast<std::size_t>(*k);
        puntSkill[at] = plaintext::wrappingAdd(puntSkill[at], 1);
        showCounter(at);
    }
}

void GameManager::restarSkill(int y) {
    if (!stepShown(canvasCrearSkill)) return;
    puntosSkill = plaintext::wrappingAdd(puntosSkill, 1);
    showSkillPoints();
    if (const auto k = creation::counterOfArgument(y)) {
        const auto at = static_cast<std::size_t>(*k);
        puntSkill[at] = plaintext::wrappingSubtract(puntSkill[at], 1);
        showCounter(at);
    }
}

void GameManager::seleccionarAtributoSepecial(int x) {
    if (!stepShown(canvasCrearSkill)) return;
    const ui::Node* toggle = x >= 0 && x < static_cast<int>(kSkillCounterCount)
                                 ? ui::toggleOf(canvasCrearSkill, 2 * x)
                                 : nullptr;
    if (toggle && toggle->on != specialtyCharged[static_cast<std::size_t>(x)]) {
        // Charged when it turns on, refunded when it turns off: a repeated call changes nothing.
        specialtyCharged[static_cast<std::size_t>(x)] = toggle->on;
        puntosSkill = toggle->on ? plaintext::wrappingSubtract(puntosSkill, kTogglePoints)
                                 : plaintext::wrappingAdd(puntosSkill, kTogglePoints);
    }
    showSkillPoints();
}

void GameManager::siguienteSkill() {
    if (!stepShown(canvasCrearSkill)) return;
    // The records stay in the skill list; the spells step shows the spells its list holds.
    clearEntries(lists::ListId::Skills, listLayout(lists::ListId::Skills).wizardContainers[0]);
    switchStep(canvasCrearSkill, canvasCrearSpell);
    rebuildEntries(lists::ListId::Spells, listLayout(lists::ListId::Spells).wizardContainers[0]);
    if (ui::Node* l = ui::labelOf(canvasCrearSpell, 0))
        tree_.setText(*l, "Magic/Resonance Points: " + std::to_string(puntosSpells));
}

void GameManager::atrasSkill() {
    if (!stepShown(canvasCrearSkill)) return;
    switchStep(canvasCrearSkill, canvasResume);
    // The magic and metatype texts that leaving the attributes step inserted.
    if (character_.personajeLista.size() > 5) {
        character_.personajeLista.erase(character_.personajeLista.begin() + 5);
        character_.personajeLista.erase(character_.personajeLista.begin() + 4);
    }
}

void GameManager::resetSpendingSteps() {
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
        for (ui::Node* c : listLayout(list).wizardContainers)
            if (c) tree_.setHeight(*c, 0);
    openKarmaTab(nullptr);
}

void GameManager::registerSkillAllocationHandlers(HandlerRegistrar& r) {
    r.whole("sumarSkill", &GameManager::sumarSkill);
    r.whole("restarSkill", &GameManager::restarSkill);
    r.whole("seleccionarAtributoSepecial", &GameManager::seleccionarAtributoSepecial);
    r.none("siguienteSkill", &GameManager::siguienteSkill);
    r.none("atrasSkill", &GameManager::atrasSkill);
}
