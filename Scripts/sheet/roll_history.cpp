// The roll history of the open character: every roll of the dice roller and every initiative
// roll, newest first, shown as a scrolling list and kept in the character's history file.
#include "Scripts/handler_registration.h"
#include "Scripts/sheet/sheet.h"

#include <chrono>

#include "Scripts/rules/roll_kind_words.h"
#include "Scripts/rules/time_text.h"
#include "ui/widgets.h"

namespace {

constexpr const char* kClearPanel = "canvasConfirmarHistorial";

std::string counted(std::int64_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

} // namespace

const RowListNames Sheet::kHistoryRows{"canvasHistorial", "padreHistorial", "filaHistorial", "Hist",
                                       "HistoryRow"};

// "4 hits · 1 one · 12 dice · chain sixes"; an initiative "total 14 · 2 dice · initiative".
std::string rollFigures(const storage::RollRecord& r) {
    const std::string dot = " \u00b7 ";
    const std::string dice = counted(r.pool, "die", "dice");
    if (r.kind == storage::RollKind::Initiative)
        return "total " + std::to_string(r.total) + dot + dice + dot + dice::rollKindWords(r.kind);
    return counted(r.hits, "hit", "hits") + dot + counted(r.ones, "one", "ones") + dot + dice +
           dot + dice::rollKindWords(r.kind);
}

std::optional<std::filesystem::path> Sheet::historyFile(const std::string& name) const {
    const auto file = session_.characterFile(name);
    if (!file) return std::nullopt;
    return platform_.dataDirectory / "play" / file->filename().replace_extension(".history");
}

void Sheet::recordRoll(int tipo, int pool, const std::string& title, std::int64_t hits,
                       std::int64_t ones, std::int64_t rerolls) {
    if (!canvasPersonaje || !canvasPersonaje->shown) return; // no character on the sheet
    storage::RollRecord record;
    record.kind = tipo == 0   ? storage::RollKind::Plain
                  : tipo == 1 ? storage::RollKind::Once
                              : storage::RollKind::Chain;
    record.pool = pool;
    record.hits = hits;
    record.ones = ones;
    record.rerolls = rerolls;
    record.title = title;
    record.time = std::chrono::duration_cast<std::chrono::seconds>(
                      std::chrono::system_clock::now().time_since_epoch())
                      .count();
    historial.insert(historial.begin(), std::move(record));
    if (historial.size() > storage::kRollHistoryCap) historial.resize(storage::kRollHistoryCap);
}

void Sheet::recordInitiative(const std::string& title, int dice, std::int64_t total) {
    if (!canvasPersonaje || !canvasPersonaje->shown) return;
    recordRoll(0, dice, title, 0, 0, 0);
    historial.front().kind = storage::RollKind::Initiative;
    historial.front().total = total;
}

void Sheet::loadRollHistory() {
    const auto file = historyFile(session_.nombreArchivo);
    historyOnDisk.forget();
    historial = {};
    if (file) {
        std::optional<std::string> bytes;
        historial = storage::readRollHistoryFile(*file, bytes);
        if (bytes) historyOnDisk.remember(*file, std::move(*bytes));
    }
    // A list left open on the last character's sheet does not open over this one.
    historyRows_.clear();
    session_.show(historyRows_.panel(), false);
    session_.show(tree_.find(kClearPanel), false);
}

void Sheet::saveRollHistory() {
    const auto file = historyFile(session_.nombreArchivo);
    if (!file) return;
    // A save with no roll since the last one writes nothing here.
    if (auto written = historyOnDisk.write(*file, storage::formatRollHistory(historial));
        !written.ok)
        platform_.log.write("Could not save the roll history of " + session_.nombreArchivo + ": " +
                            written.error);
}

void Sheet::abrirHistorial() {
    ui::Node* panel = historyRows_.panel();
    if (!historyRows_.bound() || !canvasPersonaje || !canvasPersonaje->shown) return;
    // The rows show the history as it stands now, each made when it is needed.
    historyShown_ = historial;
    historyRows_.show([this] { return historyShown_.size(); },
                      [this](ui::Node& row, std::size_t i) {
                          const storage::RollRecord& r = historyShown_[i];
                          std::string when = shortTimeText(r.time);
                          if (r.kind == storage::RollKind::Once ||
                              r.kind == storage::RollKind::Chain)
                              when = counted(r.rerolls, "re-roll", "re-rolls") + " \u00b7 " + when;
                          const std::string texts[] = {r.title, rollFigures(r), when};
                          historyRows_.setLabels(row, texts);
                      });
    if (ui::Node* summary = ui::labelOf(panel, 1))
        tree_.setText(*summary,
                      historial.empty()
                          ? std::string("No rolls yet")
                          : counted(static_cast<std::int64_t>(historial.size()), "roll", "rolls") +
                                ", newest first");
    session_.show(panel, true);
}

void Sheet::cerrarHistorial() {
    session_.show(tree_.find(kClearPanel), false);
    session_.show(historyRows_.panel(), false);
    historyRows_.clear();
}

void Sheet::borrarHistorial() {
    ui::Node* panel = historyRows_.panel();
    if (!panel || !panel->shown) return;
    session_.show(tree_.find(kClearPanel), true);
}

void Sheet::cerrarBorrarHistorial() {
    session_.show(tree_.find(kClearPanel), false);
}

void Sheet::confirmarBorrarHistorial() {
    if (!session_.hideShown(tree_.find(kClearPanel))) return; // only a confirmation clears
    historial = {};
    // Written at once: a cleared history must not come back if the app is killed before the
    // next save.
    saveRollHistory();
    abrirHistorial();
}

void Sheet::registerRollHistoryHandlers(HandlerRegistrar<Sheet>& r) {
    r.none("abrirHistorial", &Sheet::abrirHistorial);
    r.none("cerrarHistorial", &Sheet::cerrarHistorial);
    r.none("borrarHistorial", &Sheet::borrarHistorial);
    r.none("confirmarBorrarHistorial", &Sheet::confirmarBorrarHistorial);
    r.none("cerrarBorrarHistorial", &Sheet::cerrarBorrarHistorial);
}
