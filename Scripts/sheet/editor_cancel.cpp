// Every editor overlay can be left without applying it: a player who opened the wrong entry
// must not have to confirm it to get back to the sheet.
#include "Scripts/GameManager.h"
#include "Scripts/handler_registration.h"

namespace {
constexpr const char* kEditors[] = {"canvasPersonajeAtributosModificar",
                                    "canvasPersonajeIniciativaModificar",
                                    "canvasPersonajeSkillMod",
                                    "canvasPersonajeCualidadesMod",
                                    "canvasPersonajeContactoMod",
                                    "canvasPersonajeWeaponRangedMod",
                                    "canvasPersonajeWeaponMeleeMod",
                                    "canvasPersonajeArmorMod",
                                    "canvasPersonajeAugMod",
                                    "canvasPersonajeOtherGearMod",
                                    "canvasPersonajeSpellMod",
                                    "canvasPersonajeAccesoRapidoMod"};
}

// Nothing is written: the entry, its record and the tables stay as they were.
void GameManager::cerrarEditor() {
    for (const char* name : kEditors)
        show(tree_.find(name), false);
}

void GameManager::registerEditorCancelHandlers(HandlerRegistrar& r) {
    r.none("cerrarEditor", &GameManager::cerrarEditor);
}
