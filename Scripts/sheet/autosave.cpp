// The timed save: while a character is open on the sheet, it is written every 60 seconds and
// once more when the sheet is left or the app quits.
#include "Scripts/sheet/sheet.h"

#include "Scripts/sheet/save_notice.h"

namespace {
constexpr double kSavePeriodSeconds = 60;
}

std::function<void()> Sheet::autoGuardado() {
    return [this] {
        platform_.log.write("Guardando");
        // A failed write is logged by the save; the task keeps running so the next one retries.
        guardarFicheros();
    };
}

void Sheet::iniciarAutoGuardado() {
    // A character newly on the sheet starts with no failed save of its own.
    save_notice::show(tree_, {});
    platform_.scheduler.stop(autoSave);
    autoSave = platform_.scheduler.every(kSavePeriodSeconds, autoGuardado());
}

void Sheet::detenerAutoGuardado() {
    if (!platform_.scheduler.running(autoSave)) return;
    // The sheet is about to go, and its notice with it: a failed last save is told on the
    // main menu instead.
    if (!guardarFicheros()) session_.messages.show(save_notice::shown(tree_));
    platform_.scheduler.stop(autoSave);
    autoSave = {};
}

void Sheet::guardarAntesDeSalir() {
    if (!platform_.scheduler.running(autoSave)) return;
    keepTypedTexts(true);
    guardarFicheros();
}
