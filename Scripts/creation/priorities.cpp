// The priorities step: five rows ranking metatype, attributes, skills, magic or resonance and
// resources; leaving it sets the budgets and the choices of the attributes step. Also the
// metatype choice there, which shows the attribute limits.
#include "Scripts/creation/attribute_rules.h"
#include "Scripts/creation/priority_tables.h"
#include "Scripts/creation/wizard.h"
#include "Scripts/handler_registration.h"
#include "Scripts/lists/item_lists.h"
#include "Scripts/lists/lists.h"
#include "Scripts/sheet/sheet.h"
#include "ui/widgets.h"

namespace {

// The values of the five priority rows and their option texts; nothing when a row is missing.
struct Rows {
    creation::Ranking ranking{};
    std::array<std::vector<std::string>, creation::kPriorityRows> options;
};
std::optional<Rows> readRows(ui::Node* step) {
    Rows rows;
    for (std::size_t r = 0; r < creation::kPriorityRows; ++r) {
        const ui::Node* row = ui::dropdownOf(step, static_cast<int>(r));
        if (!row) return std::nullopt;
        rows.ranking[r] = row->value;
        rows.options[r] = row->traits().options;
    }
    return rows;
}

// What the hint says of a ranking: the first clash, or nothing.
std::string clashHint(const creation::Ranking& ranking) {
    const auto repeated = creation::repeatedRows(ranking);
    return repeated ? creation::repeatedRowsHint(repeated->first, repeated->second,
                                                 ranking[repeated->first])
                    : std::string();
}

} // namespace

void Wizard::siguienteSeleccionarPrioridades() {
    if (!stepShown(canvasPrioridades)) return;
    using creation::Category;
    const auto rows = readRows(canvasPrioridades);
    if (!rows) return;
    const creation::Ranking& ranking = rows->ranking;
    if (creation::repeatedRows(ranking)) {
        if (ui::Node* hint = ui::labelOf(canvasPrioridades, creation::kHintLabel))
            tree_.setText(*hint, clashHint(ranking));
        session_.messages.show("Select different values please");
        return;
    }
    // Every amount is read before anything changes: a row whose text does not read keeps the
    // step where it is.
    const auto budgets = creation::readBudgets(ranking, rows->options);
    ui::Node* metatype = ui::dropdownOf(canvasResume, 0);
    ui::Node* magic = ui::dropdownOf(canvasResume, 1);
    if (!budgets || !metatype || !magic) return;

    const PriorityChoice next{ranking, budgets->attributes, budgets->skills, budgets->resources};
    auto metatypes = creation::metatypeOptions(creation::rowHolding(ranking, Category::Metatype));
    auto magics = creation::magicOptions(creation::rowHolding(ranking, Category::Magic));
    const std::vector<std::string> lost = resetsOf(next);
    if (lost.empty()) return leavePriorities(next, metatypes, magics);
    // A change that undoes what the player did later is asked first, naming what goes.
    std::string named;
    for (std::size_t i = 0; i < lost.size(); ++i)
        named += (i == 0 ? "" : i + 1 == lost.size() ? " and " : ", ") + lost[i];
    session_.confirmation.ask(
        "These priorities reset " + named + ". Go on?", "Reset",
        [this, next, metatypes, magics] { leavePriorities(next, metatypes, magics); });
}

void Wizard::comprobarPrioridades() {
    if (!stepShown(canvasPrioridades)) return;
    ui::Node* hint = ui::labelOf(canvasPrioridades, creation::kHintLabel);
    if (!hint || hint->text.empty()) return;
    if (const auto rows = readRows(canvasPrioridades))
        tree_.setText(*hint, clashHint(rows->ranking));
}

void Wizard::atrasSeleccionarPrioridades() {
    if (!stepShown(canvasPrioridades)) return;
    // The role texts stay; the history comes again when the history step is left.
    if (character_.personajeLista.size() > 2) character_.personajeLista.resize(2);
    switchStep(canvasPrioridades, canvasCrearHistoria);
}

void Wizard::seleccionarRaza() {
    if (!stepShown(canvasResume)) return;
    const ui::Node* metatype = ui::dropdownOf(canvasResume, 0);
    if (!metatype || metatype->value < 0 ||
        static_cast<std::size_t>(metatype->value) >= metatype->traits().options.size())
        return;
    // "Select" (or any other text) leaves the limits shown as they are.
    const auto limits = creation::metatypeLimits(
        metatype->traits().options[static_cast<std::size_t>(metatype->value)]);
    if (!limits) return;
    for (std::size_t i = 0; i < creation::kAttributes; ++i)
        if (ui::Node* limit = ui::labelOf(canvasResume, creation::limitLabel(i)))
            tree_.setText(*limit, creation::limitText((*limits)[i]));
    showAttributeLimits();
}

void Wizard::registerPriorityHandlers(HandlerRegistrar<Wizard>& r) {
    r.none("siguienteSeleccionarPrioridades", &Wizard::siguienteSeleccionarPrioridades);
    r.none("atrasSeleccionarPrioridades", &Wizard::atrasSeleccionarPrioridades);
    r.none("seleccionarRaza", &Wizard::seleccionarRaza);
    r.none("comprobarPrioridades", &Wizard::comprobarPrioridades);
}
