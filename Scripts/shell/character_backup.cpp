// One backup per character: the file as it was before the first save of this run replaced it,
// kept in the data directory's backup folder, and restored from the roster menu on request.
#include "Scripts/handler_registration.h"
#include "Scripts/ledger/ledger.h"
#include "Scripts/sheet/sheet.h"
#include "Scripts/shell/shell.h"

#include <chrono>
#include <system_error>

#include "Scripts/rules/time_text.h"

#include "storage/atomic_file.h"
#include "storage/character_import.h"
#include "storage/whole_file.h"
#include "ui/widgets.h"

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

// The bytes of a file that is there, or nothing when there is none (or it cannot be read).
std::optional<std::string> bytesOf(const std::filesystem::path& path) {
    return isThere(path) ? storage::readWholeFile(path, storage::kLedgerMaxBytes) : std::nullopt;
}

// Makes `path` hold `bytes`, or no file at all when there are none.
void replaceWith(const std::filesystem::path& path, const std::optional<std::string>& bytes,
                 ui::Platform& platform) {
    std::error_code ec;
    if (!bytes) {
        std::filesystem::remove(path, ec);
        if (ec) platform.log.write("Could not remove " + path.string() + ": " + ec.message());
        return;
    }
    if (auto written = writeIn(path, *bytes); !written.ok)
        platform.log.write("Could not write " + path.string() + ": " + written.error);
}

} // namespace

std::optional<std::filesystem::path> Shell::backupFile(const std::string& name) const {
    const auto file = session_.characterFile(name);
    if (!file) return std::nullopt;
    return platform_.dataDirectory / kBackupFolder / file->filename();
}

void Shell::keepSessionBackup() {
    if (backedUpThisRun.count(session_.nombreArchivo)) return;
    const auto file = session_.characterFile(session_.nombreArchivo);
    const auto backup = backupFile(session_.nombreArchivo);
    std::error_code ec;
    // Nothing to keep yet (a new character), or nothing a save could have written.
    if (!file || !backup || !std::filesystem::is_regular_file(*file, ec)) return;
    std::string error;
    const auto previous = storage::readWholeFile(*file, error);
    if (!previous) {
        platform_.log.write("Could not keep a backup of " + session_.nombreArchivo + ": " + error);
        return;
    }
    if (auto written = writeIn(*backup, *previous); !written.ok) {
        // The save still goes ahead: it is atomic, and a missing backup loses nothing saved.
        platform_.log.write("Could not keep a backup of " + session_.nombreArchivo + ": " +
                            written.error);
        return;
    }
    // The ledger goes with it, as it stood beside that file (none when there was none), so that
    // a restored character comes back with the entries that led to it.
    if (const auto ledger = ledgerFile(session_, session_.nombreArchivo))
        replaceWith(ledgerBackup(*backup), bytesOf(*ledger), platform_);
    backedUpThisRun.insert(session_.nombreArchivo);
}

void Shell::restaurarCopia() {
    const auto backup = backupFile(session_.nombreArchivo);
    if (!backup || !isThere(*backup)) {
        session_.messages.show("There is no backup of " + session_.nombreArchivo + " yet");
        return;
    }
    ui::Node* confirm = tree_.find(kConfirmPanel);
    if (!confirm) return;
    // Nothing is asked about a backup that could not be taken back.
    if (const std::string refusal = backupRefusal(storage::readCheckedCharacterFile(*backup));
        !refusal.empty()) {
        session_.messages.show(refusal, "Nothing was changed.");
        return;
    }
    std::error_code ec;
    const auto kept = std::filesystem::last_write_time(*backup, ec);
    const std::string when =
        ec ? std::string("before its last changes")
           : "on " + shortTimeText(std::chrono::duration_cast<std::chrono::seconds>(
                                       std::chrono::file_clock::to_sys(kept).time_since_epoch())
                                       .count());
    if (ui::Node* text = ui::labelOf(confirm, 1))
        tree_.setText(*text, "Replace " + session_.nombreArchivo + " with the copy kept " + when +
                                 "? The current version becomes the backup.");
    session_.show(confirm, true);
}

void Shell::cerrarRestaurarCopia() {
    session_.show(tree_.find(kConfirmPanel), false);
}

void Shell::confirmarRestaurarCopia() {
    if (!session_.hideShown(tree_.find(kConfirmPanel))) return; // only a confirmation restores
    const auto file = session_.characterFile(session_.nombreArchivo);
    const auto backup = backupFile(session_.nombreArchivo);
    if (!file || !backup) {
        session_.messages.show("Cannot restore: the backup cannot be read");
        return;
    }
    // Checked again: the backup may have changed while the question was shown.
    storage::CheckedCharacterRead checked = storage::readCheckedCharacterFile(*backup);
    if (const std::string refusal = backupRefusal(checked); !refusal.empty()) {
        platform_.log.write("Could not restore " + session_.nombreArchivo + ": " +
                            (checked.read.error.empty() ? refusal : checked.read.error));
        session_.messages.show(refusal, "Nothing was changed.");
        return;
    }
    const std::string kept = std::move(checked.read.bytes);
    std::string error;
    const auto current = isThere(*file) ? storage::readWholeFile(*file, error) : std::nullopt;
    if (isThere(*file) && !current) {
        platform_.log.write("Could not restore " + session_.nombreArchivo + ": " + error);
        session_.messages.show("Cannot restore: the character's file cannot be read");
        return;
    }
    if (auto written = storage::writeFileAtomically(*file, kept); !written.ok) {
        platform_.log.write("Could not restore " + session_.nombreArchivo + ": " + written.error);
        session_.messages.show("Cannot restore: the character could not be saved");
        return;
    }
    // The replaced version becomes the backup, so a restore can itself be undone.
    if (current) {
        if (auto written = writeIn(*backup, *current); !written.ok)
            platform_.log.write("Could not keep the replaced " + session_.nombreArchivo + ": " +
                                written.error);
    }
    // The ledgers change places with the files they stand beside.
    if (const auto ledger = ledgerFile(session_, session_.nombreArchivo)) {
        const auto keptLedger = bytesOf(ledgerBackup(*backup));
        const auto currentLedger = bytesOf(*ledger);
        replaceWith(*ledger, keptLedger, platform_);
        replaceWith(ledgerBackup(*backup), currentLedger, platform_);
    }
    // This run's first save of the character must not replace that backup with the restored file.
    backedUpThisRun.insert(session_.nombreArchivo);
    session_.messages.show("Backup restored");
}

std::filesystem::path Shell::ledgerBackup(const std::filesystem::path& backup) {
    return std::filesystem::path(backup).replace_extension(".ledger");
}

void Shell::copyCompanionFiles(const std::string& from, const std::string& to) {
    const auto backupLedger = [this](const std::string& name) {
        const auto backup = backupFile(name);
        return backup ? std::optional(ledgerBackup(*backup)) : std::nullopt;
    };
    for (const auto& [source, target] :
         {std::pair{backupFile(from), backupFile(to)},
          std::pair{sheet_.historyFile(from), sheet_.historyFile(to)},
          std::pair{ledgerFile(session_, from), ledgerFile(session_, to)},
          std::pair{backupLedger(from), backupLedger(to)}}) {
        if (!source || !target || !isThere(*source)) continue;
        const auto bytes = storage::readWholeFile(*source);
        if (!bytes) continue;
        if (auto written = writeIn(*target, *bytes); !written.ok)
            platform_.log.write("Could not copy " + source->filename().string() + ": " +
                                written.error);
    }
}

void Shell::removeCompanionFiles(const std::string& name) {
    // A ledger that cannot be read is never destroyed: it is moved aside under a name that says
    // so, where no character of this name will take it.
    if (const auto ledger = ledgerFile(session_, name); ledger && isThere(*ledger)) {
        std::error_code ec;
        if (storage::readLedgerFile(*ledger).status == storage::ReadStatus::Ok)
            std::filesystem::remove(*ledger, ec);
        else
            std::filesystem::rename(*ledger, asideName(*ledger), ec);
        if (ec) platform_.log.write("Could not delete " + ledger->string() + ": " + ec.message());
    }
    if (const auto backup = backupFile(name)) {
        std::error_code ec;
        std::filesystem::remove(ledgerBackup(*backup), ec);
    }
    for (const auto& path : {backupFile(name), sheet_.historyFile(name)}) {
        if (!path) continue;
        std::error_code ec;
        std::filesystem::remove(*path, ec);
        if (ec) platform_.log.write("Could not delete " + path->string() + ": " + ec.message());
    }
    backedUpThisRun.erase(name);
}

void Shell::removeCompanionLeftovers() {
    // The play folder's temporaries (marks and roll histories) go with the marks' own cleanup;
    // the backups' are cleared here, by the same names.
    std::error_code ec;
    const std::filesystem::path backups = platform_.dataDirectory / kBackupFolder;
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(backups, ec))) return;
    const auto leftovers = storage::removeLeftoverTemporaries(backups);
    if (!leftovers.error.empty()) platform_.log.write(leftovers.error);
}

void Shell::registerCharacterTransferHandlers(HandlerRegistrar<Shell>& r) {
    r.none("exportarPersonaje", &Shell::exportarPersonaje);
    r.none("importarPersonaje", &Shell::importarPersonaje);
    r.none("restaurarCopia", &Shell::restaurarCopia);
    r.none("confirmarRestaurarCopia", &Shell::confirmarRestaurarCopia);
    r.none("cerrarRestaurarCopia", &Shell::cerrarRestaurarCopia);
}
