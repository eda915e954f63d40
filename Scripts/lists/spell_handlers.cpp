// Spells: entries with a name, a descriptive field and four dice pools, rolled like weapons by
// the list panel's roll mode. The spells step adds them free; the karma step's spells tab
// charges karma for each new one.
#include <cstdint>

#include "Scripts/handler_registration.h"
#include "Scripts/lists/item_lists.h"
#include "Scripts/lists/lists.h"

namespace {

using lists::ListId;

constexpr int kSpellEditorFields = lists::editorFields(ListId::Spells);
constexpr std::int32_t kNewSpellKarma = 5;

} // namespace

void ItemLists::crearNuevaSpell() {
    const EntryDestination to = destinationOf(ListId::Spells);
    if (appendNewEntry(ListId::Spells, to) && to.place == ListPlace::KarmaTab)
        budget_.spendKarma(kNewSpellKarma);
}

void ItemLists::abrirModificarSpell(int x) {
    openPlainEditor(ListId::Spells, x, kSpellEditorFields);
}

// Applying charges nothing, in the wizard or on the sheet.
void ItemLists::modificarSpell() {
    applyCheckedEditor(ListId::Spells, kSpellEditorFields);
}

void ItemLists::lanzarSpell(int x) {
    // Pools 1 to 4 are labels 2 to 5.
    rollByMode(ListId::Spells, x, 4, 1);
}

void ItemLists::registerSpellHandlers(HandlerRegistrar<ItemLists>& r) {
    r.none("crearNuevaSpell", &ItemLists::crearNuevaSpell);
    r.whole("abrirModificarSpell", &ItemLists::abrirModificarSpell);
    r.none("modificarSpell", &ItemLists::modificarSpell);
    r.whole("lanzarSpell", &ItemLists::lanzarSpell);
}
