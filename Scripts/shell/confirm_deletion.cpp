// Nothing is lost by one stray tap: deleting a character or a list item asks first, on an
// overlay whose easy choice is Cancel.
#include "Scripts/handler_registration.h"
#include "Scripts/shell/shell.h"

#include <algorithm>
#include <system_error>

#include "Scripts/sheet/sheet.h"
#include "ui/widgets.h"

void Shell::eliminarPersonaje() {
    // The roster file cannot be rewritten: it would go on listing the character, fileless.
    if (refusedWhileRosterUnread("delete")) return;
    session_.confirmation.ask("Delete " + session_.nombreArchivo + "? Its file is removed.",
                              "Delete", [this, name = session_.nombreArchivo] {
                                  // The question named this character; the roster menu cannot have
                                  // changed it since.
                                  if (name == session_.nombreArchivo) borrarPersonaje();
                              });
}

void Shell::borrarPersonaje() {
    // A file that is already gone is not an error: the character still leaves the roster.
    if (const auto file = session_.characterFile(session_.nombreArchivo)) {
        std::error_code ec;
        std::filesystem::remove(*file, ec);
        if (ec)
            platform_.log.write("Could not delete " + session_.nombreArchivo +
                                ".data: " + ec.message());
    }
    if (const auto play = sheet_.playStateFile(session_.nombreArchivo)) {
        std::error_code ec;
        std::filesystem::remove(*play, ec);
        if (ec)
            platform_.log.write("Could not delete the marks of " + session_.nombreArchivo + ": " +
                                ec.message());
    }
    removeCompanionFiles(session_.nombreArchivo);
    auto it = std::find(listaPersonajes6.begin(), listaPersonajes6.end(), session_.nombreArchivo);
    if (it != listaPersonajes6.end()) listaPersonajes6.erase(it);
    session_.show(canvasMenuPersonaje, false);
    session_.messages.show("Successfully completed");
    reescribirPersonajes();
}

void Shell::confirmarBorrado() {
    session_.confirmation.confirm();
}

void Shell::cancelarBorrado() {
    session_.confirmation.cancel();
}

void Shell::registerDeletionHandlers(HandlerRegistrar<Shell>& r) {
    r.none("confirmarBorrado", &Shell::confirmarBorrado);
    r.none("cancelarBorrado", &Shell::cancelarBorrado);
}
