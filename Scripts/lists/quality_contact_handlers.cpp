// Qualities and contacts: the two text-only lists, three free-text fields each, an editor and
// no roll. Contacts are also added on the wizard's contacts step, with the same handlers.
#include "Scripts/handler_registration.h"
#include "Scripts/lists/item_lists.h"
#include "Scripts/lists/lists.h"

namespace {
using lists::ListId;
// Both editors cover the three fields of their record.
constexpr int kQualityEditorFields = lists::editorFields(ListId::Qualities);
constexpr int kContactEditorFields = lists::editorFields(ListId::Contacts);
} // namespace

void ItemLists::crearNuevaCualidad() {
    // Qualities have no wizard container: the wizard makes their records from its toggles.
    appendNewEntry(ListId::Qualities,
                   {listLayout(ListId::Qualities).sheetContainer, ListPlace::Sheet});
}

void ItemLists::abrirModificarCualidad(int x) {
    openPlainEditor(ListId::Qualities, x, kQualityEditorFields);
}

void ItemLists::modificarCualidad() {
    applyPlainEditor(ListId::Qualities, kQualityEditorFields);
}

void ItemLists::crearNuevaContacto() {
    appendNewEntry(ListId::Contacts, destinationOf(ListId::Contacts));
}

void ItemLists::abrirModificarContacto(int x) {
    openPlainEditor(ListId::Contacts, x, kContactEditorFields);
}

void ItemLists::modificarContacto() {
    const int index = numAux;
    if (!applyPlainEditor(ListId::Contacts, kContactEditorFields)) return;
    platform_.log.write(std::to_string(index));
    platform_.log.write(std::to_string(character_.listaContactos.size()));
}

void ItemLists::registerQualityContactHandlers(HandlerRegistrar<ItemLists>& r) {
    r.none("crearNuevaCualidad", &ItemLists::crearNuevaCualidad);
    r.whole("abrirModificarCualidad", &ItemLists::abrirModificarCualidad);
    r.none("modificarCualidad", &ItemLists::modificarCualidad);
    r.none("crearNuevaContacto", &ItemLists::crearNuevaContacto);
    r.whole("abrirModificarContacto", &ItemLists::abrirModificarContacto);
    r.none("modificarContacto", &ItemLists::modificarContacto);
}
