// One backup per character: the file as it was before the first save of this run replaced it,
// kept in the data directory's backup folder, and restored from the roster menu on request.
#include "Scripts/handler_registration.h"
#include "Scripts/sheet/sheet.h"
#include "Scripts/shell/shell.h"

#include <chrono>
#include <system_error>

#include "Scripts/rules/time_text.h"

#include "storage/atomic_file.h"
#include "storage/whole_file.h"
#include "ui/widgets.h"

namespace {

constexpr const char* kBackupFolder = "backup";
constexpr const char* kConfirmPanel = "canvasConfirmarCopia";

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
    ui::Node* confirm = tree_.find(kConfirmPanel);
    if (!confirm || !confirm->shown) return; // only a confirmation restores
    session_.show(confirm, false);
    const auto file = session_.characterFile(session_.nombreArchivo);
    const auto backup = backupFile(session_.nombreArchivo);
    std::string error;
    const auto kept = backup ? storage::readWholeFile(*backup, error) : std::nullopt;
    if (!file || !kept) {
        platform_.log.write("Could not restore " + session_.nombreArchivo + ": " + error);
        session_.messages.show("Cannot restore: the backup cannot be read");
        return;
    }
    const auto current = isThere(*file) ? storage::readWholeFile(*file, error) : std::nullopt;
    if (isThere(*file) && !current) {
        platform_.log.write("Could not restore " + session_.nombreArchivo + ": " + error);
        session_.messages.show("Cannot restore: the character's file cannot be read");
        return;
    }
    if (auto written = storage::writeFileAtomically(*file, *kept); !written.ok) {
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
    // This run's first save of the character must not replace that backup with the restored file.
    backedUpThisRun.insert(session_.nombreArchivo);
    session_.messages.show("Backup restored");
}

void Shell::copyCompanionFiles(const std::string& from, const std::string& to) {
    for (const auto& [source, target] :
         {std::pair{backupFile(from), backupFile(to)},
          std::pair{sheet_.historyFile(from), sheet_.historyFile(to)}}) {
        if (!source || !target || !isThere(*source)) continue;
        const auto bytes = storage::readWholeFile(*source);
        if (!bytes) continue;
        if (auto written = writeIn(*target, *bytes); !written.ok)
            platform_.log.write("Could not copy " + source->filename().string() + ": " +
                                written.error);
    }
}

void Shell::removeCompanionFiles(const std::string& name) {
    for (const auto& path : {backupFile(name), sheet_.historyFile(name)}) {
        if (!path) continue;
        std::error_code ec;
        std::filesystem::remove(*path, ec);
        if (ec) platform_.log.write("Could not delete " + path->string() + ": " + ec.message());
    }
    backedUpThisRun.erase(name);
}

void Shell::removeCompanionLeftovers() {
    std::error_code ec;
    const std::filesystem::path backups = platform_.dataDirectory / kBackupFolder;
    if (std::filesystem::is_directory(std::filesystem::symlink_status(backups, ec))) {
        const auto leftovers = storage::removeLeftoverTemporaries(backups);
        if (!leftovers.error.empty()) platform_.log.write(leftovers.error);
    }
    // A history's temporary is ".<name>.history.tmp-..." beside it: the shared cleanup only
    // knows those of ".data" files, so these are found by their own mark.
    const std::filesystem::path play = platform_.dataDirectory / "play";
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(play, ec))) return;
    std::filesystem::directory_iterator it(play, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code kind;
        if (name.size() < 2 || name.front() != '.' ||
            name.find(".history.tmp-") == std::string::npos ||
            !std::filesystem::is_regular_file(it->symlink_status(kind)) || kind)
            continue;
        std::error_code removed;
        std::filesystem::remove(it->path(), removed);
        if (removed) platform_.log.write("Could not remove " + name + ": " + removed.message());
    }
}

void Shell::registerCharacterTransferHandlers(HandlerRegistrar<Shell>& r) {
    r.none("exportarPersonaje", &Shell::exportarPersonaje);
    r.none("importarPersonaje", &Shell::importarPersonaje);
    r.none("restaurarCopia", &Shell::restaurarCopia);
    r.none("confirmarRestaurarCopia", &Shell::confirmarRestaurarCopia);
    r.none("cerrarRestaurarCopia", &Shell::cerrarRestaurarCopia);
}
