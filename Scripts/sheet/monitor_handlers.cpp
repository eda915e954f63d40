// The three condition monitors: painting their boxes from a size value, the counters of marked
// boxes that the box relays move, the matrix monitor sized from the condition panel, and the
// condition panel's edit lock.
//
// A box press itself (read the box's colour, turn it red or green, send +1 or -1 here) is the
// botonesCondiciona relay's; this file owns what the counters and the colours mean.
#include "Scripts/handler_registration.h"
#include "Scripts/sheet/sheet.h"

#include <string>

#include "Scripts/rules/condition_monitor.h"
#include "Scripts/sheet/edit_lock.h"
#include "storage/general_data.h"
#include "text/numbers.h"
#include "ui/widgets.h"

namespace {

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

void Sheet::paintMonitor(std::size_t m, std::int32_t v) {
    if (ui::Node* monitor = monitors_[m].boxes) {
        std::vector<ui::Node*> boxes;
        collectButtons(*monitor, boxes);
        const std::int32_t opened = monitors::size(v);
        for (std::size_t i = 0; i < boxes.size(); ++i)
            tree_.setColour(*boxes[i], static_cast<std::int64_t>(i) < opened
                                           ? monitors::kUnmarked
                                           : monitors::kBeyondSize);
    }
    monitors_[m].marks = 0;
    showPenalties();
}

void Sheet::paintMonitorsFromAttributes() {
    sizeMonitorsFromAttributes(&Sheet::paintMonitor);
}

void Sheet::sizeMonitorsFromAttributes(void (Sheet::*size)(std::size_t, std::int32_t)) {
    // Nothing while the table lacks a row that sizes a monitor.
    for (const sheet::MonitorRow& row : sheet::kMonitors)
        if (row.sizingRow && *row.sizingRow >= character_.puntosAtributos.size()) return;
    for (std::size_t m = 0; m < sheet::kMonitorCount; ++m)
        if (const auto row = sheet::kMonitors[m].sizingRow)
            (this->*size)(m, monitors::wholeValue(character_.puntosAtributos[*row][0]));
}

void Sheet::addMarks(std::size_t m, int x) {
    monitors_[m].marks = plaintext::wrappingAdd(monitors_[m].marks, x);
    showPenalties();
}

void Sheet::modificarPenalizadorFisico(int x) {
    addMarks(sheet::kPhysical, x);
}

void Sheet::modificarPenalizadorStun(int x) {
    addMarks(sheet::kStun, x);
}

void Sheet::modificarPenalizadorMatrix(int x) {
    addMarks(sheet::kMatrix, x);
}

std::int32_t Sheet::monitorMarks(std::size_t monitor) const {
    return monitor < monitors_.size() ? monitors_[monitor].marks : 0;
}

void Sheet::showPenalties() {
    // The sheet's top bar names every penalty that is not zero, so it is seen before a roll.
    std::string badge;
    for (std::size_t m = 0; m < sheet::kMonitorCount; ++m) {
        const std::string text = penaltyText(monitors_[m].marks);
        if (ui::Node* heading = tree_.find(sheet::kMonitors[m].penaltyLabel))
            tree_.setText(*heading, text);
        if (text.empty()) continue;
        badge +=
            (badge.empty() ? "" : "\n") + std::string(sheet::kMonitors[m].caption) + " " + text;
    }
    if (ui::Node* wounds = tree_.find("sheetWounds")) tree_.setText(*wounds, badge);
}

void Sheet::calcularMonitorMatriz() {
    const ui::Node* field = ui::inputOf(canvasPersonajeCondicion, 1);
    if (!field || field->text.empty()) return;
    const auto v = plaintext::parseWholeNumber(field->text);
    if (!v) return;
    resizeMonitor(sheet::kMatrix, *v);
}

void Sheet::modificarCondicion() {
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

void Sheet::registerMonitorHandlers(HandlerRegistrar<Sheet>& r) {
    void (Sheet::*const marking[sheet::kMonitorCount])(int) = {&Sheet::modificarPenalizadorFisico,
                                                               &Sheet::modificarPenalizadorStun,
                                                               &Sheet::modificarPenalizadorMatrix};
    for (std::size_t m = 0; m < sheet::kMonitorCount; ++m)
        r.whole(std::string(sheet::kMonitors[m].handler).c_str(), marking[m]);
    r.none("calcularMonitorMatriz", &Sheet::calcularMonitorMatriz);
    r.none("modificarCondicion", &Sheet::modificarCondicion);
}
