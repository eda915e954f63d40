// Play state a player can trust: the marks on the three condition monitors belong to the
// character. They are the red boxes on screen; every save of the character writes them to a
// play-state file of its own (storage/play_state_file.h), opening it marks them again, and a
// monitor that changes size keeps the marks that still fit. The character file is untouched.
//
// Typed text is kept the same way: a text section left while it is being edited keeps what was
// typed, as its lock button would.
#include "Scripts/sheet/sheet.h"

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
    void (Sheet::*lock)();
};
constexpr TextSection kTextSections[] = {
    {"canvasPersonajePerData", &Sheet::modificarPersonalData},
    {"canvasPersonajeDescrip", &Sheet::modificarDescripcion},
    {"canvasPersonajeMatrix", &Sheet::modificarMAtrix},
    {"canvasPersonajeVehicle", &Sheet::modificarVehiculo},
    {"canvasPersonajeCondicion", &Sheet::modificarCondicion},
};

} // namespace

void Sheet::resizeMonitor(std::size_t m, std::int32_t v) {
    const std::vector<int> marks = marksOf(monitors_[m].boxes);
    paintMonitor(m, v);
    monitors_[m].marks = markBoxes(tree_, monitors_[m].boxes, marks);
    showPenalties();
}

void Sheet::followAttributes() {
    sizeMonitorsFromAttributes(&Sheet::resizeMonitor);
}

void Sheet::clearMonitors() {
    for (Monitor& monitor : monitors_) {
        for (ui::Node* box : boxesOf(monitor.boxes))
            tree_.setColour(*box, monitors::kBeyondSize);
        monitor.marks = 0;
    }
    showPenalties();
}

std::array<std::vector<int>, sheet::kMonitorCount> Sheet::marks() const {
    std::array<std::vector<int>, sheet::kMonitorCount> out;
    for (std::size_t m = 0; m < sheet::kMonitorCount; ++m)
        out[m] = marksOf(monitors_[m].boxes);
    return out;
}

std::optional<std::filesystem::path> Sheet::playStateFile(const std::string& name) const {
    if (!session_.characterFile(name)) return std::nullopt;
    return session_.dataFile("play") / (name + ".data");
}

bool Sheet::savePlayState() {
    const auto file = playStateFile(session_.nombreArchivo);
    if (!file) return false;
    storage::PlayState state;
    for (std::size_t m = 0; m < sheet::kMonitorCount; ++m)
        state.of(sheet::kMonitors[m].saved) = marksOf(monitors_[m].boxes);
    // Unchanged marks cost no write: most saves find them as the last one left them.
    const auto written = playStateOnDisk.write(*file, storage::formatPlayState(state));
    if (!written.ok) {
        platform_.log.write("Could not save the marks of " + session_.nombreArchivo + ": " +
                            written.error);
        // Marks are part of what the player trusts to be kept: a failed save of them is told
        // like any other, and the line stays until a save succeeds.
        save_notice::show(tree_, save_notice::text(written.errorNumber));
    }
    return written.ok;
}

void Sheet::restorePlayState() {
    const auto file = playStateFile(session_.nombreArchivo);
    if (!file) return;
    storage::PlayStateRead read = storage::readPlayStateFile(*file);
    playStateOnDisk.forget();
    if (read.bytes) playStateOnDisk.remember(*file, std::move(*read.bytes));
    // A play state that cannot be taken costs the marks, never the character.
    if (!read.error.empty())
        platform_.log.write("No marks for " + session_.nombreArchivo + ": " + read.error);
    for (std::size_t m = 0; m < sheet::kMonitorCount; ++m)
        monitors_[m].marks =
            markBoxes(tree_, monitors_[m].boxes, read.state.of(sheet::kMonitors[m].saved));
    showPenalties();
}

void Sheet::keepTypedTexts(bool all) {
    for (const TextSection& section : kTextSections) {
        ui::Node* panel = tree_.find(section.panel);
        const ui::Node* first = ui::inputOf(panel, 0);
        if (!first || !first->traits().editable) continue;
        if (all || !ui::Tree::onScreen(*panel)) (this->*section.lock)();
    }
}

void Sheet::copyPlayState(const std::string& from, const std::string& to) {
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

void Sheet::removePlayStateLeftovers() {
    const std::filesystem::path folder = session_.dataFile("play");
    std::error_code ec;
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(folder, ec))) return;
    const auto leftovers = storage::removeLeftoverTemporaries(folder);
    if (leftovers.removed > 0)
        platform_.log.write("Removed " + std::to_string(leftovers.removed) +
                            " temporary files of interrupted saves of marks");
    if (!leftovers.error.empty()) platform_.log.write(leftovers.error);
}
