#include "Scripts/GameManager.h"
#include "Scripts/handler_registration.h"

void GameManager::registerPriorityHandlers(HandlerRegistrar& r) {
    (void)r;
}
