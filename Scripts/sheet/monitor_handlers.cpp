// The three condition monitors: painting their boxes from a size value, the counters of marked
// boxes that the box relays move, the matrix monitor sized from the condition panel, and the
// condition panel's edit lock.
//
// A box press itself (read the box's colour, turn it red or green, send +1 or -1 here) is the
// botonesCondiciona relay's; this file owns what the counters and the colours mean.
#include "Scripts/GameManager.h"
#include "Scripts/handler_registration.h"

#include <string>

#include "Scripts/rules/condition_monitor.h"
#include "Scripts/sheet/edit_lock.h"
#include "storage/general_data.h"
#include "text/numbers.h"
#include "ui/widgets.h"

namespace {

// The label in each monitor's heading that tells the player the penalty its marks give.
constexpr const char* kPenaltyLabels[] = {"penaltyPhysical", "penaltyStun", "penaltyMatrix"};

std::string penaltyText(std::int32_t counter) {
    const std::int32_t dice = monitors::woundPenalty(counter);
    // No penalty says nothing, so that the one that matters stands out.
    if (dice == 0) return "";
    // A negative counter (grey boxes pressed) gives dice back. A third of any 32-bit counter can
    // be negated safely.
    const std::string amount = dice > 0 ? "-" + std::to_string(dice) : "+" + std::to_string(-dice);
    return amount + (dice == 1 || dice == -1 ? " die" : " dice");
}

void collectButtons(ui::Node& node, std::vector<ui::Node*>& out) {
    ui::forEachOfKind(node, ui::Kind::Button, [&out](ui::Node& button) { out.push_back(&button); });
}

} // namespace

void GameManager::paintMonitor(ui::Node* monitor, std::int32_t v, std::int32_t& counter) {
    if (monitor) {
        std::vector<ui::Node*> boxes;
        collectButtons(*monitor, boxes);
        const std::int32_t opened = monitors::size(v);
        for (std::size_t i = 0; i < boxes.size(); ++i)
            tree_.setColour(*boxes[i], static_cast<std::int64_t>(i) < opened
                                           ? monitors::kUnmarked
                                           : monitors::kBeyondSize);
    }
    counter = 0;
    showPenalties();
}

void GameManager::paintMonitorsFromAttributes() {
    if (character_.puntosAtributos.size() <= 4) return;
    paintMonitor(condicionFisica, monitors::wholeValue(character_.puntosAtributos[0][0]),
                 penalizadorFisico);
    paintMonitor(condicionStun, monitors::wholeValue(character_.puntosAtributos[4][0]),
                 penalizadorStun);
}

void GameManager::modificarPenalizadorFisico(int x) {
    penalizadorFisico = plaintext::wrappingAdd(penalizadorFisico, x);
    showPenalties();
}

void GameManager::modificarPenalizadorStun(int x) {
    penalizadorStun = plaintext::wrappingAdd(penalizadorStun, x);
    showPenalties();
}

void GameManager::modificarPenalizadorMatrix(int x) {
    penalizadorMatrix = plaintext::wrappingAdd(penalizadorMatrix, x);
    showPenalties();
}

void GameManager::showPenalties() {
    const std::int32_t counters[] = {penalizadorFisico, penalizadorStun, penalizadorMatrix};
    for (int m = 0; m < 3; ++m)
        if (ui::Node* text = tree_.find(kPenaltyLabels[m]))
            tree_.setText(*text, penaltyText(counters[m]));
    // The sheet's top bar names every penalty that is not zero, so it is seen before a roll.
    static constexpr const char* kMonitorNames[] = {"Physical", "Stun", "Matrix"};
    std::string badge;
    for (int m = 0; m < 3; ++m) {
        const std::string text = penaltyText(counters[m]);
        if (text.empty()) continue;
        badge += (badge.empty() ? "" : "\n") + std::string(kMonitorNames[m]) + " " + text;
    }
    if (ui::Node* wounds = tree_.find("sheetWounds")) tree_.setText(*wounds, badge);
}

void GameManager::calcularMonitorMatriz() {
    const ui::Node* field = ui::inputOf(canvasPersonajeCondicion, 1);
    if (!field || field->text.empty()) return;
    const auto v = plaintext::parseWholeNumber(field->text);
    if (!v) return;
    resizeMonitor(condicionMatrix, *v, penalizadorMatrix);
}

void GameManager::modificarCondicion() {
    if (!canvasPersonajeCondicion) return;
    const auto fields = edit_lock::inputsOf(*canvasPersonajeCondicion);
    // The two fields are the last two general entries; without them there is nothing to edit.
    std::string* texts[] = {generalEntry(character_, storage::GeneralEntry::Condition0),
                            generalEntry(character_, storage::GeneralEntry::Condition1)};
    if (fields.size() < 2 || !texts[0] || !texts[1]) return;
    const bool saving = fields[0]->traits().editable;
    if (saving) {
        for (std::size_t i = 0; i < 2; ++i) {
            platform_.log.write(*texts[i]);
            *texts[i] = edit_lock::kept(fields[i]->text);
        }
    }
    edit_lock::setEditable(tree_, *canvasPersonajeCondicion, {fields[0], fields[1]},
                           "modificarCondicion", !saving);
    if (!saving) {
        for (std::size_t i = 0; i < 2; ++i)
            tree_.setText(*fields[i], *texts[i]);
    } else {
        // A device rating kept resizes the matrix monitor at once.
        calcularMonitorMatriz();
    }
}

void GameManager::registerMonitorHandlers(HandlerRegistrar& r) {
    r.whole("modificarPenalizadorFisico", &GameManager::modificarPenalizadorFisico);
    r.whole("modificarPenalizadorStun", &GameManager::modificarPenalizadorStun);
    r.whole("modificarPenalizadorMatrix", &GameManager::modificarPenalizadorMatrix);
    r.none("calcularMonitorMatriz", &GameManager::calcularMonitorMatriz);
    r.none("modificarCondicion", &GameManager::modificarCondicion);
}
