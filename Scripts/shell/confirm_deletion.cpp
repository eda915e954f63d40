// Nothing is lost by one stray tap: deleting a character or a list item asks first, on an
// overlay whose easy choice is Cancel.
#include "Scripts/GameManager.h"
#include "Scripts/handler_registration.h"

#include <algorithm>
#include <system_error>

#include "Scripts/lists/item_lists.h"
#include "ui/widgets.h"

namespace {
constexpr const char* kConfirmation = "canvasConfirmar";
}

void GameManager::eliminarPersonaje() {
    // The roster file cannot be rewritten: it would go on listing the character, fileless.
    if (refusedWhileRosterUnread("delete")) return;
    ui::Node* confirm = tree_.find(kConfirmation);
    if (!confirm) return;
    pendingDeletion = {PendingDeletion::Kind::Character, nombreArchivo, 0, 0};
    if (ui::Node* question = ui::labelOf(confirm, 0))
        tree_.setText(*question, "Delete " + nombreArchivo + "? Its file is removed.");
    show(confirm, true);
}

void GameManager::borrarPersonaje() {
    // A file that is already gone is not an error: the character still leaves the roster.
    if (const auto file = characterFile(nombreArchivo)) {
        std::error_code ec;
        std::filesystem::remove(*file, ec);
        if (ec) platform_.log.write("Could not delete " + nombreArchivo + ".data: " + ec.message());
    }
    if (const auto play = playStateFile(nombreArchivo)) {
        std::error_code ec;
        std::filesystem::remove(*play, ec);
        if (ec)
            platform_.log.write("Could not delete the marks of " + nombreArchivo + ": " +
                                ec.message());
    }
    removeCompanionFiles(nombreArchivo);
    auto it = std::find(listaPersonajes6.begin(), listaPersonajes6.end(), nombreArchivo);
    if (it != listaPersonajes6.end()) listaPersonajes6.erase(it);
    show(canvasMenuPersonaje, false);
    mostrarMensaje("Successfully completed");
    reescribirPersonajes();
}

void GameManager::eliminarElemento() {
    ui::Node* confirm = tree_.find(kConfirmation);
    if (!confirm) return;
    // The editor on screen names the list; numAux the entry it edits.
    for (const lists::ListDescriptor& d : lists::kLists) {
        ui::Node* editor = listLayout(d.id).editorPanel;
        if (!editor || !ui::Tree::onScreen(*editor)) continue;
        // Entries of a wizard step are bought with the step's budget: they leave there, not here.
        if (destinationOf(d.id).place != ListPlace::Sheet) {
            mostrarMensaje("Items are removed on the sheet, once the character is made");
            return;
        }
        const Record* record = listRecord(d.id, numAux);
        if (!record || !listEntry(d.id, numAux)) return;
        const std::string& name = (*record)[0];
        pendingDeletion = {PendingDeletion::Kind::ListItem, name,
                           static_cast<int>(lists::position(d.id)), numAux};
        if (ui::Node* question = ui::labelOf(confirm, 0))
            tree_.setText(*question,
                          (name.empty() ? std::string("Delete this entry") : "Delete " + name) +
                              "? It is removed from the list.");
        show(confirm, true);
        return;
    }
}

void GameManager::confirmarBorrado() {
    const PendingDeletion pending = pendingDeletion;
    pendingDeletion = {};
    show(tree_.find(kConfirmation), false);
    switch (pending.kind) {
    case PendingDeletion::Kind::Character:
        // The question named this character; the roster menu cannot have changed it since.
        if (pending.name == nombreArchivo) borrarPersonaje();
        break;
    case PendingDeletion::Kind::ListItem: {
        const auto list = static_cast<lists::ListId>(pending.list);
        if (removeListItem(list, pending.index)) show(listLayout(list).editorPanel, false);
        break;
    }
    case PendingDeletion::Kind::None:
        break;
    }
}

void GameManager::cancelarBorrado() {
    pendingDeletion = {};
    show(tree_.find(kConfirmation), false);
}

void GameManager::registerDeletionHandlers(HandlerRegistrar& r) {
    r.none("confirmarBorrado", &GameManager::confirmarBorrado);
    r.none("cancelarBorrado", &GameManager::cancelarBorrado);
    r.none("eliminarElemento", &GameManager::eliminarElemento);
}
