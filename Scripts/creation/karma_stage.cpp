#include "Scripts/GameManager.h"
#include "Scripts/handler_registration.h"

void GameManager::registerKarmaStageHandlers(HandlerRegistrar& r) {
    (void)r;
}
