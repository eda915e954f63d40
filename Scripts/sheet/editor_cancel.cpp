// Every editor overlay can be left without applying it: a player who opened the wrong entry
// must not have to confirm it to get back to the sheet.
#include "Scripts/GameManager.h"
#include "Scripts/handler_registration.h"
#include "Scripts/lists/item_lists.h"

namespace {
// The two editors of the attribute panel; the list editors come from the list table.
constexpr const char* kAttributeEditors[] = {"canvasPersonajeAtributosModificar",
                                             "canvasPersonajeIniciativaModificar"};
} // namespace

// Nothing is written: the entry, its record and the tables stay as they were.
void GameManager::cerrarEditor() {
    for (const char* name : kAttributeEditors)
        show(tree_.find(name), false);
    for (std::size_t l = 0; l < kItemListCount; ++l)
        show(listLayout(static_cast<lists::ListId>(l)).editorPanel, false);
}

void GameManager::registerEditorCancelHandlers(HandlerRegistrar& r) {
    r.none("cerrarEditor", &GameManager::cerrarEditor);
}
