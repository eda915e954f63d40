// Ranged and melee weapons: entries with a name, descriptive fields and up to four dice pools;
// the list panel's roll-mode dropdown picks the pool a roll uses and its roll-kind dropdown the
// kind of roll.
#include "Scripts/handler_registration.h"
#include "Scripts/lists/item_lists.h"
#include "Scripts/lists/lists.h"
#include "Scripts/lists/number_fields.h"
#include "Scripts/rules/roll_modes.h"
#include "ui/widgets.h"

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
    // A value its field does not take is explained under the field; nothing is applied.
    if (!refusals::checkFields(tree_, listLayout(ListId::Ranged).editorPanel,
                               lists::numberFields(ListId::Ranged)))
        return;
    applyPlainEditor(ListId::Ranged, kRangedFields);
}

void ItemLists::lanzarRangedWeapon(int x) {
    ui::Node* entry = listEntry(ListId::Ranged, x);
    if (!entry || !listRecord(ListId::Ranged, x)) return;
    // Pools 1 to 4 are labels 3 to 6.
    rollByMode(ListId::Ranged, *entry, 4, 2);
}

void ItemLists::crearNuevaMeleeWeapon() {
    appendNewEntry(ListId::Melee, destinationOf(ListId::Melee));
}

void ItemLists::abrirModificarMeleedWeapon(int x) {
    openPlainEditor(ListId::Melee, x, kMeleeFields);
}

void ItemLists::modificarMeleedWeapon() {
    // A value its field does not take is explained under the field; nothing is applied.
    if (!refusals::checkFields(tree_, listLayout(ListId::Melee).editorPanel,
                               lists::numberFields(ListId::Melee)))
        return;
    applyPlainEditor(ListId::Melee, kMeleeFields);
}

void ItemLists::lanzarMeleeWeapon(int x) {
    ui::Node* entry = listEntry(ListId::Melee, x);
    if (!entry || !listRecord(ListId::Melee, x)) return;
    // Pools 1 and 2 are labels 2 and 3.
    rollByMode(ListId::Melee, *entry, 2, 1);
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
