#include "Scripts/GameManager.h"
#include "Scripts/handler_registration.h"

void GameManager::registerSpellsQualitiesHandlers(HandlerRegistrar& r) {
    (void)r;
}
