// The spells step (spells are added free; the magic or resonance points are a guide) and the
// qualities step: 78 priced toggles from a budget of 20 karma, three of them priced by a value
// the player types. Leaving it fills the karma step.
#include "Scripts/creation/quality_prices.h"
#include "Scripts/creation/wizard.h"
#include "Scripts/handler_registration.h"
#include "Scripts/lists/item_lists.h"
#include "Scripts/lists/lists.h"
#include "Scripts/rules/field_refusals.h"
#include "Scripts/sheet/sheet.h"
#include "text/numbers.h"
#include "ui/widgets.h"

namespace {

constexpr std::int32_t kQualityBudget = 20;
constexpr refusals::Rule kTypedValue{false, creation::kLeastTypedValue,
                                     creation::kGreatestTypedValue};
constexpr std::int32_t kKarmaStageBudget = 50;

} // namespace

void Wizard::settleCharge(std::int32_t& budget, std::int64_t& charged, std::int64_t target) {
    // Taken exactly: a change the budget cannot hold leaves both as they were.
    if (charge(budget, charged - target)) charged = target;
}

void Wizard::settleQuality(std::int32_t& budget, std::int64_t& charged, const ui::Node& toggle,
                           ui::Node* panel, int x, int factor) const {
    std::int64_t target = 0;
    if (toggle.on) {
        if (const auto price = creation::fixedQualityPrice(x))
            target = creation::qualityEffect(x, *price, factor);
        else if (const auto typed = typedQualityValue(panel, x))
            target = creation::qualityEffect(x, *typed, factor);
        else
            target = charged; // an empty field, or no whole number: nothing changes
    }
    settleCharge(budget, charged, target);
}

std::optional<std::int32_t> Wizard::typedQualityValue(ui::Node* panel, int x) const {
    const auto field = creation::typedValueField(x);
    if (!field) return std::nullopt;
    const ui::Node* input = ui::inputOf(panel, *field);
    if (!input || input->text.empty()) return std::nullopt;
    // A value outside the quality's range is no value: it is refused under its field.
    if (refusals::refusal(input->text, kTypedValue)) return std::nullopt;
    return plaintext::parseWholeNumber(input->text);
}

void Wizard::sayTypedQualityRefusal(ui::Node* panel, int x) {
    const auto field = creation::typedValueField(x);
    if (!field || !panel) return;
    const ui::Node* input = ui::inputOf(panel, *field);
    ui::Node* line = refusals::refusalLine(tree_, *panel, *field);
    if (!input || !line) return;
    const auto why =
        input->text.empty() ? std::nullopt : refusals::refusal(input->text, kTypedValue);
    tree_.setText(*line, why.value_or(""));
    tree_.setShown(*line, why.has_value());
    // The reason stays in sight under its field, wherever the list was scrolled.
    if (why) tree_.reveal(*line);
}

void Wizard::showQualityKarma() {
    showBudget(ui::labelOf(canvasCualidades, 1), "Karma Points: ", budgets_.puntosKarma);
}

void Wizard::siguienteSpell() {
    if (!stepShown(canvasCrearSpell)) return;
    lists_.clearWizardEntries(lists::ListId::Spells, false);
    switchStep(canvasCrearSpell, canvasCualidades);
    // Entered the first time, the step starts afresh: nothing chosen, nothing charged. Coming
    // back it keeps what was chosen, and the karma left with it.
    if (!qualitiesEntered_) {
        qualitiesEntered_ = true;
        boolCualidades.assign(kQualityCount, false);
        budgets_.puntosKarma = kQualityBudget;
        if (canvasCualidades)
            ui::forEachOfKind(*canvasCualidades, ui::Kind::Toggle,
                              [this](ui::Node& t) { tree_.setOn(t, false); });
        qualityCharge.fill(0);
    }
    showQualityKarma();
}

void Wizard::atrasSpell() {
    if (!stepShown(canvasCrearSpell)) return;
    switchStep(canvasCrearSpell, canvasCrearSkill);
    lists_.rebuildWizardEntries(lists::ListId::Skills, false);
    showCounters();
}

void Wizard::seleccionarCualidad(int x) {
    if (!stepShown(canvasCualidades)) return;
    const ui::Node* toggle = creation::isQuality(x) ? ui::toggleOf(canvasCualidades, x) : nullptr;
    if (toggle)
        settleQuality(budgets_.puntosKarma, qualityCharge[static_cast<std::size_t>(x)], *toggle,
                      canvasCualidades, x, 1);
    showQualityKarma();
}

void Wizard::inputCualidad(int x) {
    if (!stepShown(canvasCualidades)) return;
    sayTypedQualityRefusal(canvasCualidades, x);
    const ui::Node* toggle = ui::toggleOf(canvasCualidades, x);
    if (toggle && toggle->on)
        if (const auto typed = typedQualityValue(canvasCualidades, x))
            // Confirming again applies only the change since the last value applied.
            settleCharge(budgets_.puntosKarma, qualityCharge[static_cast<std::size_t>(x)],
                         creation::qualityEffect(x, *typed, 1));
    showQualityKarma();
}

void Wizard::siguienteCualidades() {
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
    budgets_.puntosKarma2 = kKarmaStageBudget;
    showKarmaPoints();
    lists_.rebuildWizardEntries(lists::ListId::Skills, true);
    lists_.rebuildWizardEntries(lists::ListId::Spells, true);
    enterKarmaStage();
}

void Wizard::atrasCualidades() {
    if (!stepShown(canvasCualidades)) return;
    switchStep(canvasCualidades, canvasCrearSpell);
    lists_.rebuildWizardEntries(lists::ListId::Spells, false);
}

void Wizard::registerSpellsQualitiesHandlers(HandlerRegistrar<Wizard>& r) {
    r.none("siguienteSpell", &Wizard::siguienteSpell);
    r.none("atrasSpell", &Wizard::atrasSpell);
    r.whole("seleccionarCualidad", &Wizard::seleccionarCualidad);
    r.whole("inputCualidad", &Wizard::inputCualidad);
    r.none("siguienteCualidades", &Wizard::siguienteCualidades);
    r.none("atrasCualidades", &Wizard::atrasCualidades);
}
