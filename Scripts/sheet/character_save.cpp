// The open character's state written to its file.
#include "Scripts/sheet/sheet.h"

#include <cerrno>

#include "Scripts/sheet/save_notice.h"
#include "storage/character_file.h"

namespace save_notice {

namespace {
constexpr const char* kNoticeName = "sheetSaveNotice";
}

std::string text(int errorNumber) {
    switch (storage::classifyWriteFailure(errorNumber)) {
    case storage::WriteFailure::StorageFull:
        return "Not saved: the storage is full";
    case storage::WriteFailure::ReadOnly:
        return "Not saved: the storage is read-only";
    case storage::WriteFailure::NoPermission:
        return "Not saved: no permission to write";
    case storage::WriteFailure::None:
    case storage::WriteFailure::Other:
        break;
    }
    return "Not saved: the file could not be written";
}

void show(ui::Tree& tree, std::string_view line) {
    ui::Node* notice = tree.find(kNoticeName);
    if (!notice) return;
    if (!line.empty()) tree.setText(*notice, std::string(line));
    tree.setShown(*notice, !line.empty());
}

std::string shown(ui::Tree& tree) {
    const ui::Node* notice = tree.find(kNoticeName);
    return notice && notice->shown ? notice->text : std::string();
}

} // namespace save_notice

bool Sheet::guardarFicheros() {
    const auto file = session_.characterFile(session_.nombreArchivo);
    if (!file) {
        platform_.log.write("Could not save: \"" + session_.nombreArchivo +
                            "\" is not a file name");
        save_notice::show(tree_, save_notice::text(EINVAL));
        return false;
    }
    shell_.keepSessionBackup();
    const auto written = storage::writeCharacterFile(*file, character_);
    if (!written.ok)
        platform_.log.write("Could not save " + session_.nombreArchivo + ".data: " + written.error);
    // The player is told on the sheet, and the line stays until a save succeeds.
    save_notice::show(tree_, written.ok ? std::string() : save_notice::text(written.errorNumber));
    if (!written.ok) return false;
    // The marks go with every save that succeeded, so that what comes back is the last save.
    savePlayState();
    // The roll history too, beside them, and the ledger.
    saveRollHistory();
    ledger_.characterSaved();
    return true;
}
