// The spells step (spells are added free; the magic or resonance points are a guide) and the
// qualities step: 78 priced toggles from a budget of 20 karma, three of them priced by a value
// the player types. Leaving it fills the karma step.
#include "Scripts/GameManager.h"
#include "Scripts/creation/quality_prices.h"
#include "Scripts/handler_registration.h"
#include "Scripts/lists/item_lists.h"
#include "text/numbers.h"
#include "ui/widgets.h"

namespace {

constexpr std::int32_t kQualityBudget = 20;
constexpr std::int32_t kKarmaStageBudget = 50;

} // namespace

void GameManager::settleCharge(std::int32_t& budget, std::int64_t& charged, std::int64_t target) {
    // The 64-bit difference narrowed to 32 bits is modular: budgets wrap, never overflow.
    budget = static_cast<std::int32_t>(static_cast<std::uint32_t>(budget) +
                                       static_cast<std::uint32_t>(target - charged));
    charged = target;
}

std::optional<std::int32_t> GameManager::typedQualityValue(ui::Node* panel, int x) const {
    const auto field = creation::typedValueField(x);
    if (!field) return std::nullopt;
    const ui::Node* input = ui::inputOf(panel, *field);
    if (!input || input->text.empty()) return std::nullopt;
    return plaintext::parseWholeNumber(input->text);
}

void GameManager::showQualityKarma() {
    showBudget(ui::labelOf(canvasCualidades, 1), "Karma Points: ", puntosKarma);
}

void GameManager::siguienteSpell() {
    if (!stepShown(canvasCrearSpell)) return;
    boolCualidades.assign(kQualityCount, false);
    clearEntries(lists::ListId::Spells, listLayout(lists::ListId::Spells).wizardContainers[0]);
    puntosKarma = kQualityBudget;
    switchStep(canvasCrearSpell, canvasCualidades);
    // The step starts afresh: nothing chosen, nothing charged.
    if (canvasCualidades)
        ui::forEachOfKind(*canvasCualidades, ui::Kind::Toggle,
                          [this](ui::Node& t) { tree_.setOn(t, false); });
    qualityCharge.fill(0);
    showQualityKarma();
}

void GameManager::atrasSpell() {
    if (!stepShown(canvasCrearSpell)) return;
    switchStep(canvasCrearSpell, canvasCrearSkill);
    rebuildEntries(lists::ListId::Skills, listLayout(lists::ListId::Skills).wizardContainers[0]);
    showCounters();
}

void GameManager::seleccionarCualidad(int x) {
    if (!stepShown(canvasCualidades)) return;
    const ui::Node* toggle = creation::isQuality(x) ? ui::toggleOf(canvasCualidades, x) : nullptr;
    if (toggle) {
        std::int64_t& charged = qualityCharge[static_cast<std::size_t>(x)];
        std::int64_t target = 0;
        if (toggle->on) {
            if (const auto price = creation::fixedQualityPrice(x))
                target = creation::qualityEffect(x, *price, 1);
            else if (const auto typed = typedQualityValue(canvasCualidades, x))
                target = creation::qualityEffect(x, *typed, 1);
            else
                target = charged; // an empty field, or no whole number: nothing changes
        }
        settleCharge(puntosKarma, charged, target);
    }
    showQualityKarma();
}

void GameManager::inputCualidad(int x) {
    if (!stepShown(canvasCualidades)) return;
    const ui::Node* toggle = ui::toggleOf(canvasCualidades, x);
    if (toggle && toggle->on)
        if (const auto typed = typedQualityValue(canvasCualidades, x))
            // Confirming again applies only the change since the last value applied.
            settleCharge(puntosKarma, qualityCharge[static_cast<std::size_t>(x)],
                         creation::qualityEffect(x, *typed, 1));
    showQualityKarma();
}

void GameManager::siguienteCualidades() {
    if (!stepShown(canvasCualidades)) return;
    // Each flag follows its toggle both ways: a quality switched off after a visit is off.
    boolCualidades.assign(kQualityCount, false);
    for (int i = 0; i < creation::kQualityCount; ++i)
        if (const ui::Node* t = ui::toggleOf(canvasCualidades, i))
            boolCualidades[static_cast<std::size_t>(i)] = t->on;
    switchStep(canvasCualidades, canvasCrearCosteAdv);
    for (int i = 0; i < creation::kQualityCount; ++i)
        if (ui::Node* t = ui::toggleOf(canvasCualidades2, i))
            tree_.setOn(*t, boolCualidades[static_cast<std::size_t>(i)]);
    puntosKarma2 = kKarmaStageBudget;
    showKarmaPoints();
    rebuildEntries(lists::ListId::Skills, listLayout(lists::ListId::Skills).wizardContainers[1]);
    rebuildEntries(lists::ListId::Spells, listLayout(lists::ListId::Spells).wizardContainers[1]);
    enterKarmaStage();
}

void GameManager::atrasCualidades() {
    if (!stepShown(canvasCualidades)) return;
    switchStep(canvasCualidades, canvasCrearSpell);
    rebuildEntries(lists::ListId::Spells, listLayout(lists::ListId::Spells).wizardContainers[0]);
}

void GameManager::registerSpellsQualitiesHandlers(HandlerRegistrar& r) {
    r.none("siguienteSpell", &GameManager::siguienteSpell);
    r.none("atrasSpell", &GameManager::atrasSpell);
    r.whole("seleccionarCualidad", &GameManager::seleccionarCualidad);
    r.whole("inputCualidad", &GameManager::inputCualidad);
    r.none("siguienteCualidades", &GameManager::siguienteCualidades);
    r.none("atrasCualidades", &GameManager::atrasCualidades);
}
