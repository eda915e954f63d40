// Ranged and melee weapons: entries with a name, descriptive fields and up to four dice pools;
// the list panel's roll-mode dropdown picks the pool a roll uses and its roll-kind dropdown the
// kind of roll.
#include "Scripts/GameManager.h"
#include "Scripts/handler_registration.h"
#include "Scripts/lists/item_lists.h"
#include "Scripts/lists/number_fields.h"
#include "Scripts/rules/roll_modes.h"
#include "ui/widgets.h"

namespace {

using lists::ListId;

constexpr int kRangedFields = lists::editorFields(ListId::Ranged);
constexpr int kMeleeFields = lists::editorFields(ListId::Melee);

} // namespace

void GameManager::crearNuevaRangedWeapon() {
    appendNewEntry(ListId::Ranged, destinationOf(ListId::Ranged));
}

void GameManager::abrirModificarRangedWeapon(int x) {
    openPlainEditor(ListId::Ranged, x, kRangedFields);
}

void GameManager::modificarRangedWeapon() {
    // A value its field does not take is explained under the field; nothing is applied.
    if (!refusals::checkFields(tree_, listLayout(ListId::Ranged).editorPanel,
                               lists::numberFields(ListId::Ranged)))
        return;
    applyPlainEditor(ListId::Ranged, kRangedFields);
}

void GameManager::lanzarRangedWeapon(int x) {
    ui::Node* entry = listEntry(ListId::Ranged, x);
    if (!entry || !listRecord(ListId::Ranged, x)) return;
    // Pools 1 to 4 are labels 3 to 6.
    rollByMode(ListId::Ranged, *entry, 4, 2);
}

void GameManager::crearNuevaMeleeWeapon() {
    appendNewEntry(ListId::Melee, destinationOf(ListId::Melee));
}

void GameManager::abrirModificarMeleedWeapon(int x) {
    openPlainEditor(ListId::Melee, x, kMeleeFields);
}

void GameManager::modificarMeleedWeapon() {
    // A value its field does not take is explained under the field; nothing is applied.
    if (!refusals::checkFields(tree_, listLayout(ListId::Melee).editorPanel,
                               lists::numberFields(ListId::Melee)))
        return;
    applyPlainEditor(ListId::Melee, kMeleeFields);
}

void GameManager::lanzarMeleeWeapon(int x) {
    ui::Node* entry = listEntry(ListId::Melee, x);
    if (!entry || !listRecord(ListId::Melee, x)) return;
    // Pools 1 and 2 are labels 2 and 3.
    rollByMode(ListId::Melee, *entry, 2, 1);
}

void GameManager::registerWeaponHandlers(HandlerRegistrar& r) {
    r.none("crearNuevaRangedWeapon", &GameManager::crearNuevaRangedWeapon);
    r.whole("abrirModificarRangedWeapon", &GameManager::abrirModificarRangedWeapon);
    r.none("modificarRangedWeapon", &GameManager::modificarRangedWeapon);
    r.whole("lanzarRangedWeapon", &GameManager::lanzarRangedWeapon);
    r.none("crearNuevaMeleeWeapon", &GameManager::crearNuevaMeleeWeapon);
    r.whole("abrirModificarMeleedWeapon", &GameManager::abrirModificarMeleedWeapon);
    r.none("modificarMeleedWeapon", &GameManager::modificarMeleedWeapon);
    r.whole("lanzarMeleeWeapon", &GameManager::lanzarMeleeWeapon);
}
