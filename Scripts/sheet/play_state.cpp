// Play state a player can trust: the marks on the three condition monitors belong to the
// character. They are the red boxes on screen; every save of the character writes them to a
// play-state file of its own (storage/play_state_file.h), opening it marks them again, and a
// monitor that changes size keeps the marks that still fit. The character file is untouched.
//
// Typed text is kept the same way: a text section left while it is being edited keeps what was
// typed, as its lock button would.
#include "Scripts/GameManager.h"

#include <array>

#include "Scripts/rules/condition_monitor.h"
#include "Scripts/sheet/save_notice.h"
#include "storage/play_state_file.h"
#include "text/numbers.h"
#include "ui/widgets.h"

namespace {

std::vector<ui::Node*> boxesOf(ui::Node* monitor) {
    std::vector<ui::Node*> boxes;
    if (monitor)
        ui::forEachOfKind(*monitor, ui::Kind::Button,
                          [&boxes](ui::Node& box) { boxes.push_back(&box); });
    return boxes;
}

std::vector<int> marksOf(ui::Node* monitor) {
    std::vector<int> marks;
    const auto boxes = boxesOf(monitor);
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (ui::sameColour(boxes[i]->traits().colour, monitors::kMarked))
            marks.push_back(static_cast<int>(i));
    return marks;
}

// Marks the boxes at `marks` that are open (green) and returns how many it marked: a position
// beyond the monitor's size, or beyond its boxes, is dropped.
std::int32_t markBoxes(ui::Tree& tree, ui::Node* monitor, const std::vector<int>& marks) {
    const auto boxes = boxesOf(monitor);
    std::int32_t marked = 0;
    for (const int i : marks) {
        if (i < 0 || static_cast<std::size_t>(i) >= boxes.size()) continue;
        ui::Node& box = *boxes[static_cast<std::size_t>(i)];
        if (!ui::sameColour(box.traits().colour, monitors::kUnmarked)) continue;
        tree.setColour(box, monitors::kMarked);
        ++marked;
    }
    return marked;
}

// The text sections and their lock handlers, the condition panel among them.
struct TextSection {
    const char* panel;
    void (GameManager::*lock)();
};
constexpr TextSection kTextSections[] = {
    {"canvasPersonajePerData", &GameManager::modificarPersonalData},
    {"canvasPersonajeDescrip", &GameManager::modificarDescripcion},
    {"canvasPersonajeMatrix", &GameManager::modificarMAtrix},
    {"canvasPersonajeVehicle", &GameManager::modificarVehiculo},
    {"canvasPersonajeCondicion", &GameManager::modificarCondicion},
};

} // namespace

void GameManager::resizeMonitor(ui::Node* monitor, std::int32_t v, std::int32_t& counter) {
    const std::vector<int> marks = marksOf(monitor);
    paintMonitor(monitor, v, counter);
    counter = markBoxes(tree_, monitor, marks);
    showPenalties();
}

void GameManager::followAttributes() {
    if (character_.puntosAtributos.size() <= 4) return;
    resizeMonitor(condicionFisica, monitors::wholeValue(character_.puntosAtributos[0][0]),
                  penalizadorFisico);
    resizeMonitor(condicionStun, monitors::wholeValue(character_.puntosAtributos[4][0]),
                  penalizadorStun);
}

void GameManager::clearMonitors() {
    for (ui::Node* monitor : {condicionFisica, condicionStun, condicionMatrix})
        for (ui::Node* box : boxesOf(monitor))
            tree_.setColour(*box, monitors::kBeyondSize);
    penalizadorFisico = penalizadorStun = penalizadorMatrix = 0;
    showPenalties();
}

std::optional<std::filesystem::path> GameManager::playStateFile(const std::string& name) const {
    if (!characterFile(name)) return std::nullopt;
    return dataFile("play") / (name + ".data");
}

bool GameManager::savePlayState() {
    const auto file = playStateFile(nombreArchivo);
    if (!file) return false;
    storage::PlayState state;
    state.of(storage::MonitorId::Physical) = marksOf(condicionFisica);
    state.of(storage::MonitorId::Stun) = marksOf(condicionStun);
    state.of(storage::MonitorId::Matrix) = marksOf(condicionMatrix);
    // Unchanged marks cost no write: most saves find them as the last one left them.
    const auto written = playStateOnDisk.write(*file, storage::formatPlayState(state));
    if (!written.ok) {
        platform_.log.write("Could not save the marks of " + nombreArchivo + ": " + written.error);
        // Marks are part of what the player trusts to be kept: a failed save of them is told
        // like any other, and the line stays until a save succeeds.
        save_notice::show(tree_, save_notice::text(written.errorNumber));
    }
    return written.ok;
}

void GameManager::restorePlayState() {
    const auto file = playStateFile(nombreArchivo);
    if (!file) return;
    storage::PlayStateRead read = storage::readPlayStateFile(*file);
    playStateOnDisk.forget();
    if (read.bytes) playStateOnDisk.remember(*file, std::move(*read.bytes));
    // A play state that cannot be taken costs the marks, never the character.
    if (!read.error.empty())
        platform_.log.write("No marks for " + nombreArchivo + ": " + read.error);
    penalizadorFisico =
        markBoxes(tree_, condicionFisica, read.state.of(storage::MonitorId::Physical));
    penalizadorStun = markBoxes(tree_, condicionStun, read.state.of(storage::MonitorId::Stun));
    penalizadorMatrix =
        markBoxes(tree_, condicionMatrix, read.state.of(storage::MonitorId::Matrix));
    showPenalties();
}

void GameManager::keepTypedTexts(bool all) {
    for (const TextSection& section : kTextSections) {
        ui::Node* panel = tree_.find(section.panel);
        const ui::Node* first = ui::inputOf(panel, 0);
        if (!first || !first->traits().editable) continue;
        if (all || !ui::Tree::onScreen(*panel)) (this->*section.lock)();
    }
}

void GameManager::copyPlayState(const std::string& from, const std::string& to) {
    const auto source = playStateFile(from);
    const auto target = playStateFile(to);
    if (!source || !target) return;
    const storage::PlayStateRead read = storage::readPlayStateFile(*source);
    std::error_code ec;
    if (!read.found) {
        // A file left under the clone's name by hand must not give it someone's marks.
        std::filesystem::remove(*target, ec);
        return;
    }
    const auto written = storage::writePlayStateFile(*target, read.state);
    if (!written.ok)
        platform_.log.write("Could not copy the marks to " + to + ": " + written.error);
}

void GameManager::removePlayStateLeftovers() {
    const std::filesystem::path folder = dataFile("play");
    std::error_code ec;
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(folder, ec))) return;
    const auto leftovers = storage::removeLeftoverTemporaries(folder);
    if (leftovers.removed > 0)
        platform_.log.write("Removed " + std::to_string(leftovers.removed) +
                            " temporary files of interrupted saves of marks");
    if (!leftovers.error.empty()) platform_.log.write(leftovers.error);
}
