#include "Scripts/GameManager.h"
#include "Scripts/handler_registration.h"

void GameManager::registerSkillAllocationHandlers(HandlerRegistrar& r) {
    (void)r;
}

void GameManager::resetSpendingSteps() {}
