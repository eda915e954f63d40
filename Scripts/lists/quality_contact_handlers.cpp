// Qualities and contacts: the two text-only lists, three free-text fields each, an editor and
// no roll. Contacts are also added on the wizard's contacts step, with the same handlers.
#include "Scripts/GameManager.h"
#include "Scripts/handler_registration.h"
#include "Scripts/lists/item_lists.h"

namespace {
using lists::ListId;
// Both editors cover the three fields of their record.
constexpr int kQualityEditorFields = lists::editorFields(ListId::Qualities);
constexpr int kContactEditorFields = lists::editorFields(ListId::Contacts);
} // namespace

void GameManager::crearNuevaCualidad() {
    // Qualities have no wizard container: the wizard makes their records from its toggles.
    appendNewEntry(ListId::Qualities,
                   {listLayout(ListId::Qualities).sheetContainer, ListPlace::Sheet});
}

void GameManager::abrirModificarCualidad(int x) {
    openPlainEditor(ListId::Qualities, x, kQualityEditorFields);
}

void GameManager::modificarCualidad() {
    applyPlainEditor(ListId::Qualities, kQualityEditorFields);
}

void GameManager::crearNuevaContacto() {
    appendNewEntry(ListId::Contacts, destinationOf(ListId::Contacts));
}

void GameManager::abrirModificarContacto(int x) {
    openPlainEditor(ListId::Contacts, x, kContactEditorFields);
}

void GameManager::modificarContacto() {
    const int index = numAux;
    if (!applyPlainEditor(ListId::Contacts, kContactEditorFields)) return;
    platform_.log.write(std::to_string(index));
    platform_.log.write(std::to_string(character_.listaContactos.size()));
}

void GameManager::registerQualityContactHandlers(HandlerRegistrar& r) {
    r.none("crearNuevaCualidad", &GameManager::crearNuevaCualidad);
    r.whole("abrirModificarCualidad", &GameManager::abrirModificarCualidad);
    r.none("modificarCualidad", &GameManager::modificarCualidad);
    r.none("crearNuevaContacto", &GameManager::crearNuevaContacto);
    r.whole("abrirModificarContacto", &GameManager::abrirModificarContacto);
    r.none("modificarContacto", &GameManager::modificarContacto);
}
