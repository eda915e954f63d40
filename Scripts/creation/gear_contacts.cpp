#include "Scripts/GameManager.h"
#include "Scripts/handler_registration.h"

void GameManager::registerGearContactsHandlers(HandlerRegistrar& r) {
    (void)r;
}

void GameManager::resetGearSteps() {}
