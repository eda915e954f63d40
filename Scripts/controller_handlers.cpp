// The table of public handlers by name, which layout bindings, relays and scripted runs invoke.
// Every subsystem file registers the handlers it defines; this only calls them, in the order of
// the folders.
#include "Scripts/GameManager.h"
#include "Scripts/handler_registration.h"

void GameManager::registerHandlers() {
    HandlerRegistrar r(*this, handlers_);
    // The shell: start-up, messages, the roster and its menu, the settings.
    registerStartupHandlers(r);
    registerBackKeyHandlers(r);
    registerRosterButtonHandlers(r);
    registerRosterMenuHandlers(r);
    registerAppearanceSettingsHandlers(r);
    registerCharacterTransferHandlers(r);
    // The sheet.
    registerOpeningHandlers(r);
    registerEditorCancelHandlers(r);
    registerDiceHandlers(r);
    registerAttributeHandlers(r);
    registerMonitorHandlers(r);
    registerTextSectionHandlers(r);
    registerNavigationHandlers();
    registerGearBonusHandlers(r);
    registerQuickRollHandlers(r);
    registerRollHistoryHandlers(r);
    // The item lists.
    registerSkillHandlers(r);
    registerQualityContactHandlers(r);
    registerWeaponHandlers(r);
    registerSpellHandlers(r);
    // Deleting a character or a list item, asked first.
    registerDeletionHandlers(r);
    // The creation wizard.
    registerWizardFlowHandlers(r);
    registerPriorityHandlers(r);
    registerAttributeAllocationHandlers(r);
    registerSkillAllocationHandlers(r);
    registerSpellsQualitiesHandlers(r);
    registerKarmaStageHandlers(r);
    registerGearContactsHandlers(r);
    registerCharacterBuildHandlers(r);
}
