// The roster menu of one character: delete, clone, send and close; and what the player is told
// when a character cannot be opened.
#include "Scripts/GameManager.h"
#include "Scripts/handler_registration.h"
#include "Scripts/shell/refusal_texts.h"

#include <algorithm>
#include <system_error>

#include "storage/atomic_file.h"
#include "storage/character_import.h"
#include "storage/roster_file.h"
#include "storage/whole_file.h"

void GameManager::abrirMenuPersonaje(const std::string& str) {
    show(canvasMenuPersonaje, true);
    if (ui::Node* name = label(canvasMenuPersonaje, 0)) tree_.setText(*name, str);
    nombreArchivo = str;
}

void GameManager::cerrarMenuPersonaje() {
    show(canvasMenuPersonaje, false);
}

void GameManager::clonarPersonaje() {
    if (refusedWhileRosterUnread("clone")) return;
    // The copy is byte for byte the source file, so it keeps its version and every value.
    // Only a regular file of the data directory is copied: a link leading elsewhere, a device
    // or a FIFO is refused as an unreadable source, which changes nothing and says nothing.
    const auto sourceFile = characterFile(nombreArchivo);
    if (!sourceFile) return;
    std::string error;
    const auto source = storage::readWholeFile(*sourceFile, error, storage::kCharacterFileMaxBytes);
    if (!source) {
        platform_.log.write("Could not clone " + nombreArchivo + ".data: " + error);
        return;
    }
    // A roster holds at most so many names; a clone past them could never be listed.
    if (listaPersonajes6.size() >= storage::kRosterMaxNames) {
        platform_.log.write("Could not clone " + nombreArchivo + ": the roster is full");
        return;
    }
    std::string cloneName;
    for (long long n = 1;; ++n) {
        cloneName = nombreArchivo + std::to_string(n);
        if (std::find(listaPersonajes6.begin(), listaPersonajes6.end(), cloneName) ==
            listaPersonajes6.end())
            break;
    }
    if (auto written = storage::writeFileAtomically(*characterFile(cloneName), *source);
        !written.ok) {
        // Listing a character whose file was never written would lose it at the next open.
        platform_.log.write("Could not write " + cloneName + ".data: " + written.error);
        return;
    }
    copyPlayState(nombreArchivo, cloneName);
    copyCompanionFiles(nombreArchivo, cloneName);
    listaPersonajes6.push_back(cloneName);
    reescribirPersonajes();
    // The clone is a new character of its own: the menu of its source closes, and the message
    // names the new one beneath its fixed text.
    show(canvasMenuPersonaje, false);
    showMessage("Successfully completed", "New character: " + cloneName);
}

void GameManager::sayCannotOpen(const std::string& name, std::optional<storage::ReadStatus> why,
                                const std::string& error) {
    const auto file = characterFile(name);
    std::string detail = why && file ? "Its file " + shell::whyNotRead(*why, error)
                                     : std::string("Its name cannot be a file's name");
    // What can help is the backup, when it is a whole character: its menu, with Restore
    // backup, waits beneath the message.
    const auto backup = backupFile(name);
    if (backup && storage::readCheckedCharacterFile(*backup).ok()) {
        detail += ". A backup is kept: tap Restore backup";
        abrirMenuPersonaje(name);
    }
    showMessage("This character cannot be opened", detail + ".");
}

void GameManager::enviarPersonaje() {
    mostrarMensaje("This option is temporarily unavailable");
}

void GameManager::registerRosterMenuHandlers(HandlerRegistrar& r) {
    r.text("abrirMenuPersonaje", &GameManager::abrirMenuPersonaje);
    r.none("cerrarMenuPersonaje", &GameManager::cerrarMenuPersonaje);
    r.none("eliminarPersonaje", &GameManager::eliminarPersonaje);
    r.none("clonarPersonaje", &GameManager::clonarPersonaje);
    r.none("enviarPersonaje", &GameManager::enviarPersonaje);
}
