// Building the subsystems on one session, binding them, and registering their handlers in the
// one table, in the order of the folders.
#include "Scripts/GameManager.h"

GameManager::GameManager(ui::Tree& tree, ui::Platform& platform)
    : session_(tree, platform), ledger_(session_, sheet_, lists_),
      shell_(session_, sheet_, wizard_), sheet_(session_, lists_, shell_, ledger_),
      wizard_(session_, lists_, sheet_, shell_), lists_(session_, sheet_, wizard_, ledger_),
      printing_(session_, shell_, sheet_) {
    // Start-up makes the character's tables; until it runs there are none to act on.
    session_.character.puntosAtributos.clear();
    shell_.registerHandlers();
    sheet_.registerHandlers();
    lists_.registerHandlers();
    wizard_.registerHandlers();
    printing_.registerHandlers();
    ledger_.registerHandlers();
    // The character being made is kept after everything a press or a scripted line sets off.
    session_.handlers.setAfterDelivery([this] { wizard_.keepDraft(); });
}

void GameManager::start() {
    shell_.start();
    printing_.start();
}

std::vector<std::string> GameManager::bindLayout() {
    std::vector<std::string> missing;
    if (!session_.messages.bind()) missing.emplace_back("canvasMensaje");
    if (!session_.confirmation.bind()) missing.emplace_back("canvasConfirmar");
    wizard_.bind(missing);
    sheet_.bind(missing);
    lists_.bind();
    printing_.bind();
    ledger_.bind();
    // Last: the shell fits the entry templates to the chosen font.
    shell_.bind(missing);
    return missing;
}
