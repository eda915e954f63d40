// Contacts: a text-only list of three free-text fields, added on the sheet and on the wizard's
// contacts step alike; its editor's apply logs what it wrote. Qualities, the other text-only
// list, have nothing but the plain handlers of the list table (list_handlers.cpp).
#include "Scripts/handler_registration.h"
#include "Scripts/lists/item_lists.h"
#include "Scripts/lists/lists.h"

namespace {
using lists::ListId;
// The editor covers the three fields of the record.
constexpr int kContactEditorFields = lists::editorFields(ListId::Contacts);
} // namespace

void ItemLists::modificarContacto() {
    const int index = numAux;
    if (!applyPlainEditor(ListId::Contacts, kContactEditorFields)) return;
    platform_.log.write(std::to_string(index));
    platform_.log.write(std::to_string(character_.listaContactos.size()));
}

void ItemLists::registerQualityContactHandlers(HandlerRegistrar<ItemLists>& r) {
    r.none("modificarContacto", &ItemLists::modificarContacto);
}
