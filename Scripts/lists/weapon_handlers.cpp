// Ranged and melee weapons: entries with a name, descriptive fields and up to four dice pools;
// the list panel's roll-mode dropdown picks the pool a roll uses and its roll-kind dropdown the
// kind of roll.
#include "Scripts/handler_registration.h"
#include "Scripts/lists/item_lists.h"
#include "Scripts/lists/lists.h"

namespace {

using lists::ListId;

constexpr int kRangedFields = lists::editorFields(ListId::Ranged);
constexpr int kMeleeFields = lists::editorFields(ListId::Melee);

} // namespace

void ItemLists::crearNuevaRangedWeapon() {
    appendNewEntry(ListId::Ranged, destinationOf(ListId::Ranged));
}

void ItemLists::abrirModificarRangedWeapon(int x) {
    openPlainEditor(ListId::Ranged, x, kRangedFields);
}

void ItemLists::modificarRangedWeapon() {
    applyCheckedEditor(ListId::Ranged, kRangedFields);
}

void ItemLists::lanzarRangedWeapon(int x) {
    // Pools 1 to 4 are labels 3 to 6.
    rollByMode(ListId::Ranged, x, 4, 2);
}

void ItemLists::crearNuevaMeleeWeapon() {
    appendNewEntry(ListId::Melee, destinationOf(ListId::Melee));
}

void ItemLists::abrirModificarMeleedWeapon(int x) {
    openPlainEditor(ListId::Melee, x, kMeleeFields);
}

void ItemLists::modificarMeleedWeapon() {
    applyCheckedEditor(ListId::Melee, kMeleeFields);
}

void ItemLists::lanzarMeleeWeapon(int x) {
    // Pools 1 and 2 are labels 2 and 3.
    rollByMode(ListId::Melee, x, 2, 1);
}

void ItemLists::registerWeaponHandlers(HandlerRegistrar<ItemLists>& r) {
    r.none("crearNuevaRangedWeapon", &ItemLists::crearNuevaRangedWeapon);
    r.whole("abrirModificarRangedWeapon", &ItemLists::abrirModificarRangedWeapon);
    r.none("modificarRangedWeapon", &ItemLists::modificarRangedWeapon);
    r.whole("lanzarRangedWeapon", &ItemLists::lanzarRangedWeapon);
    r.none("crearNuevaMeleeWeapon", &ItemLists::crearNuevaMeleeWeapon);
    r.whole("abrirModificarMeleedWeapon", &ItemLists::abrirModificarMeleedWeapon);
    r.none("modificarMeleedWeapon", &ItemLists::modificarMeleedWeapon);
    r.whole("lanzarMeleeWeapon", &ItemLists::lanzarMeleeWeapon);
}
