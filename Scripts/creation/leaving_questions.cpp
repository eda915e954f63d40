// What a player is asked before leaving a step: Next on a step whose budget is overspent or
// left unspent, or with an attribute above its limit, asks first and names the figure; Back on
// the role step asks before the character is discarded. The questions belong to the buttons
// and the Back key: each step's next and back handlers, called by name, lead on at once.
// Also the wizard's header (the character's name and where it stands) and the settings opened
// from it.
#include "Scripts/creation/attribute_rules.h"
#include "Scripts/creation/guide_texts.h"
#include "Scripts/creation/priority_tables.h"
#include "Scripts/creation/wizard.h"
#include "Scripts/creation/wizard_steps.h"
#include "Scripts/handler_registration.h"
#include "Scripts/lists/lists.h"
#include "Scripts/sheet/sheet.h"
#include "ui/widgets.h"

namespace {

// The number of steps a player walks, for "Step 4 of 10".
std::size_t stepCount() {
    std::size_t n = 0;
    for (const creation::WizardPanel& p : creation::kWizardPanels)
        n += p.role == creation::PanelRole::Step;
    return n;
}

// The text of a dropdown's selected option, or empty.
std::string selected(const ui::Node* dropdown) {
    if (!dropdown || dropdown->value < 0 ||
        static_cast<std::size_t>(dropdown->value) >= dropdown->traits().options.size())
        return {};
    return dropdown->traits().options[static_cast<std::size_t>(dropdown->value)];
}

} // namespace

std::string Wizard::leavingQuestion() const {
    std::string said;
    auto add = [&](const std::string& sentence) {
        if (sentence.empty()) return;
        said += (said.empty() ? "" : " ") + sentence;
    };
    // Attributes above their metatype's limits, on the attributes step and on the karma step.
    auto aboveLimits = [&] {
        const auto limits = creation::metatypeLimits(selected(ui::dropdownOf(canvasResume, 0)));
        if (!limits) return;
        for (std::size_t i = 0; i < puntAtt.size() && i < limits->size(); ++i)
            if (puntAtt[i] > (*limits)[i])
                add(ui::textOf(ui::labelOf(canvasResume, 6 + 5 * static_cast<int>(i))) + " " +
                    std::to_string(puntAtt[i]) + " is above its limit of " +
                    std::to_string((*limits)[i]) + ".");
    };
    const ui::Node* step = currentStepRow() < creation::kWizardPanels.size()
                               ? this->*panelField(currentStepRow())
                               : nullptr;
    if (step == canvasResume) {
        if (budgets_.puntosAtt < 0)
            add(creation::budgetLeftText(budgets_.puntosAtt, "attribute point",
                                         "attribute points"));
        aboveLimits();
    } else if (step == canvasCrearSkill) {
        add(creation::budgetLeftText(budgets_.puntosSkill, "skill point", "skill points"));
    } else if (step == canvasCualidades) {
        add(creation::budgetLeftText(budgets_.puntosKarma, "quality karma", "quality karma"));
    } else if (step == canvasCrearCosteAdv) {
        add(creation::budgetLeftText(budgets_.puntosKarma2, "karma", "karma"));
        if (budgets_.puntosKarma2 > 0) add("Karma left over is not kept.");
        aboveLimits();
    } else if (step == canvasCrearGear) {
        if (budgets_.puntosResources != 0)
            add("\u00a5" + creation::moneyText(budgets_.puntosResources) + " cash " +
                (budgets_.puntosResources < 0 ? "overspent." : "unspent."));
        if (budgets_.puntosDebito != 0)
            add("\u00a5" + creation::moneyText(budgets_.puntosDebito) + " credit " +
                (budgets_.puntosDebito < 0 ? "overspent." : "unspent."));
    }
    return said.empty() ? said : said + " Go on anyway?";
}

void Wizard::avanzarPaso() {
    const std::size_t row = currentStepRow();
    if (row >= creation::kWizardPanels.size() || session_.confirmation.asking()) return;
    const std::string next(creation::kWizardPanels[row].next);
    const std::string question = leavingQuestion();
    if (question.empty()) {
        session_.handlers.deliver(next, {});
        return;
    }
    session_.confirmation.askOnward(question, "Go on", [this, next] {
        session_.handlers.deliver(next, {});
        showHeader();
    });
}

void Wizard::abandonarCreacion() {
    if (!stepShown(canvasDefineRole2)) return;
    session_.confirmation.ask("Discard " + session_.nombreArchivo + "?", "Discard",
                              [this] { session_.handlers.deliver("atrasRole", {}); });
}

void Wizard::showHeader() {
    if (!header_) return;
    const std::size_t row = currentStepRow();
    std::size_t number = 0;
    for (std::size_t r = 0; r <= row && r < creation::kWizardPanels.size(); ++r)
        number += creation::kWizardPanels[r].role == creation::PanelRole::Step;
    std::string text = session_.nombreArchivo;
    if (number > 0)
        text += " \u00b7 Step " + std::to_string(number) + " of " + std::to_string(stepCount());
    if (ui::Node* l = ui::labelOf(header_, 0))
        if (l->text != text) tree_.setText(*l, text);
}

void Wizard::abrirAjustesCreacion() {
    if (!onScreen()) return;
    // The settings are an overlay: closing them leaves the step as it was.
    session_.handlers.deliver("abrirAjustes", {});
}

void Wizard::showAttributeLimits() {
    const auto limits = creation::metatypeLimits(selected(ui::dropdownOf(canvasResume, 0)));
    for (std::size_t i = 0; i < creation::kAttributes; ++i) {
        ui::Node* value = ui::labelOf(canvasResume, creation::valueLabel(i));
        if (!value) continue;
        const bool above = limits && i < puntAtt.size() && puntAtt[i] > (*limits)[i];
        // The layout's look, with "warn" while the value is above its metatype's limit.
        std::string style;
        for (std::size_t at = 0; at < value->traits().style.size();) {
            const std::size_t end = value->traits().style.find(' ', at);
            const std::string word = value->traits().style.substr(at, end - at);
            if (!word.empty() && word != "warn") style += (style.empty() ? "" : " ") + word;
            at = end == std::string::npos ? end : end + 1;
        }
        if (above) style += style.empty() ? "warn" : " warn";
        if (style != value->traits().style) tree_.setStyle(*value, style);
    }
}

void Wizard::seleccionarMagia() {
    if (!stepShown(canvasResume)) return;
    const ui::Node* magic = ui::dropdownOf(canvasResume, 1);
    const std::string option = selected(magic);
    std::string text;
    if (magic)
        if (const auto points = creation::magicPoints(magic->value, option))
            text = creation::magicExplained(option, *points);
    if (ui::Node* l = ui::labelOf(canvasResume, kMagicExplainedLabel)) tree_.setText(*l, text);
}
