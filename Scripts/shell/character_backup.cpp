// One backup per character: the file as it was before the first save of this run replaced it,
// kept in the data directory's backup folder, and restored from the roster menu on request.
#include "Scripts/GameManager.h"
#include "Scripts/handler_registration.h"

#include <chrono>
#include <system_error>

#include "Scripts/sheet/time_text.h"

#include "storage/atomic_file.h"
#include "storage/character_import.h"
#include "storage/whole_file.h"

namespace {

constexpr const char* kBackupFolder = "backup";
constexpr const char* kConfirmPanel = "canvasConfirmarCopia";

// Why a backup cannot be restored, as the message's line; empty when it can. A backup is taken
// back only when it is a whole character file, checked as an import is: whatever else stands
// there (damage, a stray file) would replace a character that opens with one that does not.
std::string backupRefusal(const storage::CheckedCharacterRead& checked) {
    if (checked.read.status != storage::ReadStatus::Ok)
        return checked.read.status == storage::ReadStatus::TooLarge
                   ? "Cannot restore: the backup is too large"
                   : "Cannot restore: the backup cannot be read";
    switch (checked.check) {
    case storage::ImportCheck::Ok:
        return {};
    case storage::ImportCheck::TooManyLines:
        return "Cannot restore: the backup is too large";
    case storage::ImportCheck::NotText:
    case storage::ImportCheck::NotCharacterFile:
        break;
    }
    return "Cannot restore: the backup is not a character file";
}

bool isThere(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

storage::WriteResult writeIn(const std::filesystem::path& path, const std::string& bytes) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) return {false, "cannot make " + path.parent_path().string() + ": " + ec.message()};
    return storage::writeFileAtomically(path, bytes);
}

} // namespace

std::optional<std::filesystem::path> GameManager::backupFile(const std::string& name) const {
    const auto file = characterFile(name);
    if (!file) return std::nullopt;
    return platform_.dataDirectory / kBackupFolder / file->filename();
}

void GameManager::keepSessionBackup() {
    if (backedUpThisRun.count(nombreArchivo)) return;
    const auto file = characterFile(nombreArchivo);
    const auto backup = backupFile(nombreArchivo);
    std::error_code ec;
    // Nothing to keep yet (a new character), or nothing a save could have written.
    if (!file || !backup || !std::filesystem::is_regular_file(*file, ec)) return;
    std::string error;
    const auto previous = storage::readWholeFile(*file, error);
    if (!previous) {
        platform_.log.write("Could not keep a backup of " + nombreArchivo + ": " + error);
        return;
    }
    if (auto written = writeIn(*backup, *previous); !written.ok) {
        // The save still goes ahead: it is atomic, and a missing backup loses nothing saved.
        platform_.log.write("Could not keep a backup of " + nombreArchivo + ": " + written.error);
        return;
    }
    backedUpThisRun.insert(nombreArchivo);
}

void GameManager::restaurarCopia() {
    const auto backup = backupFile(nombreArchivo);
    if (!backup || !isThere(*backup)) {
        mostrarMensaje("There is no backup of " + nombreArchivo + " yet");
        return;
    }
    ui::Node* confirm = tree_.find(kConfirmPanel);
    if (!confirm) return;
    // Nothing is asked about a backup that could not be taken back.
    if (const std::string refusal = backupRefusal(storage::readCheckedCharacterFile(*backup));
        !refusal.empty()) {
        showMessage(refusal, "Nothing was changed.");
        return;
    }
    std::error_code ec;
    const auto kept = std::filesystem::last_write_time(*backup, ec);
    const std::string when =
        ec ? std::string("before its last changes")
           : "on " + shortTimeText(std::chrono::duration_cast<std::chrono::seconds>(
                                       std::chrono::file_clock::to_sys(kept).time_since_epoch())
                                       .count());
    if (ui::Node* text = label(confirm, 1))
        tree_.setText(*text, "Replace " + nombreArchivo + " with the copy kept " + when +
                                 "? The current version becomes the backup.");
    show(confirm, true);
}

void GameManager::cerrarRestaurarCopia() {
    show(tree_.find(kConfirmPanel), false);
}

void GameManager::confirmarRestaurarCopia() {
    ui::Node* confirm = tree_.find(kConfirmPanel);
    if (!confirm || !confirm->shown) return; // only a confirmation restores
    show(confirm, false);
    const auto file = characterFile(nombreArchivo);
    const auto backup = backupFile(nombreArchivo);
    if (!file || !backup) {
        mostrarMensaje("Cannot restore: the backup cannot be read");
        return;
    }
    // Checked again: the backup may have changed while the question was shown.
    storage::CheckedCharacterRead checked = storage::readCheckedCharacterFile(*backup);
    if (const std::string refusal = backupRefusal(checked); !refusal.empty()) {
        platform_.log.write("Could not restore " + nombreArchivo + ": " +
                            (checked.read.error.empty() ? refusal : checked.read.error));
        showMessage(refusal, "Nothing was changed.");
        return;
    }
    const std::string kept = std::move(checked.read.bytes);
    std::string error;
    const auto current = isThere(*file) ? storage::readWholeFile(*file, error) : std::nullopt;
    if (isThere(*file) && !current) {
        platform_.log.write("Could not restore " + nombreArchivo + ": " + error);
        mostrarMensaje("Cannot restore: the character's file cannot be read");
        return;
    }
    if (auto written = storage::writeFileAtomically(*file, kept); !written.ok) {
        platform_.log.write("Could not restore " + nombreArchivo + ": " + written.error);
        mostrarMensaje("Cannot restore: the character could not be saved");
        return;
    }
    // The replaced version becomes the backup, so a restore can itself be undone.
    if (current) {
        if (auto written = writeIn(*backup, *current); !written.ok)
            platform_.log.write("Could not keep the replaced " + nombreArchivo + ": " +
                                written.error);
    }
    // This run's first save of the character must not replace that backup with the restored file.
    backedUpThisRun.insert(nombreArchivo);
    mostrarMensaje("Backup restored");
}

void GameManager::copyCompanionFiles(const std::string& from, const std::string& to) {
    for (const auto& [source, target] : {std::pair{backupFile(from), backupFile(to)},
                                         std::pair{historyFile(from), historyFile(to)}}) {
        if (!source || !target || !isThere(*source)) continue;
        const auto bytes = storage::readWholeFile(*source);
        if (!bytes) continue;
        if (auto written = writeIn(*target, *bytes); !written.ok)
            platform_.log.write("Could not copy " + source->filename().string() + ": " +
                                written.error);
    }
}

void GameManager::removeCompanionFiles(const std::string& name) {
    for (const auto& path : {backupFile(name), historyFile(name)}) {
        if (!path) continue;
        std::error_code ec;
        std::filesystem::remove(*path, ec);
        if (ec) platform_.log.write("Could not delete " + path->string() + ": " + ec.message());
    }
    backedUpThisRun.erase(name);
}

void GameManager::removeCompanionLeftovers() {
    // The play folder's temporaries (marks and roll histories) go with the marks' own cleanup;
    // the backups' are cleared here, by the same names.
    std::error_code ec;
    const std::filesystem::path backups = platform_.dataDirectory / kBackupFolder;
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(backups, ec))) return;
    const auto leftovers = storage::removeLeftoverTemporaries(backups);
    if (!leftovers.error.empty()) platform_.log.write(leftovers.error);
}

void GameManager::registerCharacterTransferHandlers(HandlerRegistrar& r) {
    r.none("exportarPersonaje", &GameManager::exportarPersonaje);
    r.none("importarPersonaje", &GameManager::importarPersonaje);
    r.none("restaurarCopia", &GameManager::restaurarCopia);
    r.none("confirmarRestaurarCopia", &GameManager::confirmarRestaurarCopia);
    r.none("cerrarRestaurarCopia", &GameManager::cerrarRestaurarCopia);
}
