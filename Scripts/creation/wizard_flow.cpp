#include "Scripts/GameManager.h"
#include "Scripts/handler_registration.h"

void GameManager::registerWizardFlowHandlers(HandlerRegistrar& r) {
    (void)r;
}
