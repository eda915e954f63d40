#include "Scripts/GameManager.h"
#include "Scripts/handler_registration.h"

void GameManager::registerAttributeAllocationHandlers(HandlerRegistrar& r) {
    (void)r;
}
