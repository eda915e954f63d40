// The roster menu of one character: delete, clone, send and close; and what the player is told
// when a character cannot be opened.
#include "Scripts/handler_registration.h"
#include "Scripts/sheet/sheet.h"
#include "Scripts/shell/refusal_texts.h"
#include "Scripts/shell/shell.h"

#include <algorithm>
#include <system_error>

#include "storage/atomic_file.h"
#include "storage/character_import.h"
#include "storage/roster_file.h"
#include "storage/whole_file.h"
#include "ui/widgets.h"

void Shell::abrirMenuPersonaje(const std::string& str) {
    session_.show(canvasMenuPersonaje, true);
    if (ui::Node* name = ui::labelOf(canvasMenuPersonaje, 0)) tree_.setText(*name, str);
    session_.nombreArchivo = str;
}

void Shell::cerrarMenuPersonaje() {
    session_.show(canvasMenuPersonaje, false);
}

void Shell::clonarPersonaje() {
    if (refusedWhileRosterUnread("clone")) return;
    // The copy is byte for byte the source file, so it keeps its version and every value.
    // Only a regular file of the data directory is copied: a link leading elsewhere, a device
    // or a FIFO is refused as an unreadable source, which changes nothing and says nothing.
    const auto sourceFile = session_.characterFile(session_.nombreArchivo);
    if (!sourceFile) return;
    std::string error;
    const auto source = storage::readWholeFile(*sourceFile, error, storage::kCharacterFileMaxBytes);
    if (!source) {
        platform_.log.write("Could not clone " + session_.nombreArchivo + ".data: " + error);
        return;
    }
    // A roster holds at most so many names; a clone past them could never be listed.
    if (listaPersonajes6.size() >= storage::kRosterMaxNames) {
        platform_.log.write("Could not clone " + session_.nombreArchivo + ": the roster is full");
        return;
    }
    std::string cloneName;
    for (long long n = 1;; ++n) {
        cloneName = session_.nombreArchivo + std::to_string(n);
        if (std::find(listaPersonajes6.begin(), listaPersonajes6.end(), cloneName) ==
            listaPersonajes6.end())
            break;
    }
    if (auto written = storage::writeFileAtomically(*session_.characterFile(cloneName), *source);
        !written.ok) {
        // Listing a character whose file was never written would lose it at the next open.
        platform_.log.write("Could not write " + cloneName + ".data: " + written.error);
        return;
    }
    sheet_.copyPlayState(session_.nombreArchivo, cloneName);
    copyCompanionFiles(session_.nombreArchivo, cloneName);
    listaPersonajes6.push_back(cloneName);
    reescribirPersonajes();
    // The clone is a new character of its own: the menu of its source closes, and the message
    // names the new one beneath its fixed text.
    session_.show(canvasMenuPersonaje, false);
    session_.messages.show("Successfully completed", "New character: " + cloneName);
}

void Shell::sayCannotOpen(const std::string& name, std::optional<storage::ReadStatus> why,
                          const std::string& error) {
    const auto file = session_.characterFile(name);
    std::string detail = why && file ? "Its file " + shell::whyNotRead(*why, error)
                                     : std::string("Its name cannot be a file's name");
    // What can help is the backup, when it is a whole character: its menu, with Restore
    // backup, waits beneath the message.
    const auto backup = backupFile(name);
    if (backup && storage::readCheckedCharacterFile(*backup).ok()) {
        detail += ". A backup is kept: tap Restore backup";
        abrirMenuPersonaje(name);
    }
    session_.messages.show("This character cannot be opened", detail + ".");
}

void Shell::enviarPersonaje() {
    session_.messages.show("This option is temporarily unavailable");
}

void Shell::registerRosterMenuHandlers(HandlerRegistrar<Shell>& r) {
    r.text("abrirMenuPersonaje", &Shell::abrirMenuPersonaje);
    r.none("cerrarMenuPersonaje", &Shell::cerrarMenuPersonaje);
    r.none("eliminarPersonaje", &Shell::eliminarPersonaje);
    r.none("clonarPersonaje", &Shell::clonarPersonaje);
    r.none("enviarPersonaje", &Shell::enviarPersonaje);
}
