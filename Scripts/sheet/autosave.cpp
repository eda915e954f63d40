// The timed save: while a character is open on the sheet, it is written every 60 seconds and
// once more when the sheet is left or the app quits.
#include "Scripts/GameManager.h"

namespace {
constexpr double kSavePeriodSeconds = 60;
}

std::function<void()> GameManager::autoGuardado() {
    return [this] {
        platform_.log.write("Guardando");
        // A failed write is logged by the save; the task keeps running so the next one retries.
        guardarFicheros();
    };
}

void GameManager::iniciarAutoGuardado() {
    platform_.scheduler.stop(autoSave);
    autoSave = platform_.scheduler.every(kSavePeriodSeconds, autoGuardado());
}

void GameManager::detenerAutoGuardado() {
    if (!platform_.scheduler.running(autoSave)) return;
    guardarFicheros();
    platform_.scheduler.stop(autoSave);
    autoSave = {};
}

void GameManager::guardarAntesDeSalir() {
    if (!platform_.scheduler.running(autoSave)) return;
    keepTypedTexts(true);
    guardarFicheros();
}
