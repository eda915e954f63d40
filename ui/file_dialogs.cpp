/*
 * Plays queued paths back as dialog answers; save and open draw on one queue, so paths must be
 * queued in the order asked.
 */
#include "ui/file_dialogs.h"

namespace ui {

std::optional<std::filesystem::path> ScriptedFileDialogs::next() {
    if (answers_.empty()) return std::nullopt;
    // Moved out before pop_front(), which destroys the front element.
    std::filesystem::path answer = std::move(answers_.front());
    answers_.pop_front();
    return answer;
}

std::optional<std::filesystem::path>
ScriptedFileDialogs::chooseSaveTarget(const std::string& /*title*/,
                                      const std::string& /*suggestedName*/) {
    return next();
}

std::optional<std::filesystem::path> ScriptedFileDialogs::chooseFileToOpen(const std::string&) {
    return next();
}

} // namespace ui
