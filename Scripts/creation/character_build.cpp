#include "Scripts/GameManager.h"
#include "Scripts/handler_registration.h"

void GameManager::registerCharacterBuildHandlers(HandlerRegistrar& r) {
    (void)r;
}

bool GameManager::buildAndSaveCharacter() {
    return false;
}
