// Characters leaving and entering the phone: export writes a character's file where the player
// chooses; import takes a picked character file into the roster under a name that collides
// with nothing. A character's ledger goes with it: "<name>.ledger" beside the exported file, and
// one beside a picked file comes in with it when it reads cleanly.
#include "Scripts/handler_registration.h"
#include "Scripts/ledger/ledger.h"
#include "Scripts/sheet/sheet.h"
#include "Scripts/shell/shell.h"

#include <algorithm>
#include <system_error>

#include "storage/atomic_file.h"
#include "storage/character_import.h"
#include "storage/roster_file.h"
#include "storage/whole_file.h"

namespace {

// Whether `path` is the data directory or lies inside it, after resolving what can be resolved.
bool insideDirectory(const std::filesystem::path& path, const std::filesystem::path& directory) {
    std::error_code ec;
    const auto target = std::filesystem::weakly_canonical(path, ec);
    if (ec) return false;
    const auto base = std::filesystem::weakly_canonical(directory, ec);
    if (ec) return false;
    const auto relative = target.lexically_relative(base);
    return !relative.empty() && *relative.begin() != "..";
}

// A name for a file whose own name is not a usable character name: the blanks, separators and
// control characters that can make it so become single blanks, and nothing left gives a word.
std::string cleanedName(const std::string& name) {
    std::string out;
    for (const char c : name) {
        const auto u = static_cast<unsigned char>(c);
        const bool unsafe = u < 0x20 || u == 0x7F || c == '/' || c == '\\';
        if (unsafe || c == ' ') {
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += c;
        }
    }
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    while (!out.empty() && (out.front() == '.' || out.front() == ' '))
        out.erase(out.begin());
    return out.empty() ? "Imported" : out;
}

} // namespace

void Shell::exportarPersonaje() {
    const auto source = session_.characterFile(session_.nombreArchivo);
    std::string error;
    const auto bytes = source ? storage::readWholeFile(*source, error) : std::nullopt;
    if (!bytes) {
        platform_.log.write("Could not export " + session_.nombreArchivo + ": " + error);
        session_.messages.show("Cannot export: the character's file cannot be read");
        return;
    }
    const auto target =
        platform_.dialogs().chooseSaveTarget("Export character", source->filename().string());
    if (!target) return; // cancelled
    // The app's own files are only ever written by the app: an export there could replace one.
    if (insideDirectory(*target, platform_.dataDirectory)) {
        session_.messages.show("Cannot export into the app's own folder: choose another place");
        return;
    }
    if (auto written = storage::writeFileAtomically(*target, *bytes); !written.ok) {
        platform_.log.write("Could not export " + session_.nombreArchivo + ": " + written.error);
        session_.messages.show("Cannot export: the file could not be written there");
        return;
    }
    std::string detail;
    const auto ledger = ledgerFile(session_, session_.nombreArchivo);
    std::error_code ec;
    if (ledger && std::filesystem::exists(std::filesystem::symlink_status(*ledger, ec))) {
        const std::filesystem::path beside =
            std::filesystem::path(*target).replace_extension(".ledger");
        storage::LedgerRead read = storage::readLedgerFile(*ledger);
        if (read.status != storage::ReadStatus::Ok || !read.bytes) {
            detail = "Its ledger cannot be read and was not exported.";
        } else if (auto written = storage::writeFileAtomically(beside, *read.bytes); !written.ok) {
            platform_.log.write("Could not export the ledger of " + session_.nombreArchivo + ": " +
                                written.error);
            detail = "Its ledger could not be written there.";
        } else {
            detail = "With its ledger, " + beside.filename().string() + ".";
        }
    }
    session_.messages.show("Exported as " + target->filename().string(), detail);
}

void Shell::importarPersonaje() {
    // Its file could be written but never listed: the player would be told of a character
    // they can never find.
    if (refusedWhileRosterUnread("import")) return;
    // A roster holds at most so many names; an import past them could never be listed.
    if (listaPersonajes6.size() >= storage::kRosterMaxNames) {
        session_.messages.show("Cannot import: the roster is full");
        return;
    }
    const auto picked = platform_.dialogs().chooseFileToOpen("Import character");
    if (!picked) return; // cancelled
    storage::ImportReadResult read = storage::readImportFile(*picked);
    if (read.status != storage::ImportRead::Ok) {
        platform_.log.write("Could not import: " + read.error);
        switch (read.status) {
        case storage::ImportRead::TooLarge:
            session_.messages.show("Cannot import: too large");
            break;
        case storage::ImportRead::NotRegularFile:
            session_.messages.show("Cannot import: not a character file");
            break;
        default:
            session_.messages.show("Cannot import: the file cannot be read");
            break;
        }
        return;
    }
    switch (storage::checkCharacterText(read.bytes)) {
    case storage::ImportCheck::NotText:
        session_.messages.show("Cannot import: not text");
        return;
    case storage::ImportCheck::NotCharacterFile:
        session_.messages.show("Cannot import: not a character file");
        return;
    case storage::ImportCheck::TooManyLines:
        session_.messages.show("Cannot import: too large");
        return;
    case storage::ImportCheck::Ok:
        break;
    }

    // Free: a valid name no character of the roster has and no file of the app uses.
    auto isFree = [this](const std::string& name) {
        const auto file = session_.characterFile(name);
        if (!file) return false;
        if (std::find(listaPersonajes6.begin(), listaPersonajes6.end(), name) !=
            listaPersonajes6.end())
            return false;
        std::error_code ec;
        for (const auto& path : {std::optional(*file), backupFile(name), sheet_.historyFile(name),
                                 sheet_.playStateFile(name), ledgerFile(session_, name)})
            if (path && std::filesystem::exists(std::filesystem::symlink_status(*path, ec)))
                return false;
        return true;
    };
    std::string stem = picked->filename().string();
    if (stem.size() > 5 && stem.ends_with(".data")) stem.resize(stem.size() - 5);
    std::string name;
    if (isFree(stem)) {
        name = stem;
    } else {
        // "Name (2)", "Name (3)"...; a name no number makes valid is cleaned first. Every taken
        // candidate is a roster entry or a file, so a free one comes long before the bound; the
        // bound only stops a search among names the name rule refuses whatever their number.
        constexpr long long kLastNumber = 100'000;
        std::string base = session_.characterFile(stem + " (2)") ? stem : cleanedName(stem);
        if (!session_.characterFile(base + " (2)")) base = "Imported";
        for (long long n = 2; name.empty() && n <= kLastNumber; ++n)
            if (const std::string candidate = base + " (" + std::to_string(n) + ")";
                isFree(candidate))
                name = candidate;
    }
    if (name.empty()) {
        session_.messages.show("Cannot import: no free name for it");
        return;
    }
    if (auto written = storage::writeFileAtomically(*session_.characterFile(name), read.bytes);
        !written.ok) {
        platform_.log.write("Could not import as " + name + ": " + written.error);
        session_.messages.show("Cannot import: the character could not be saved");
        return;
    }
    // A ledger beside the picked file comes with it when it reads cleanly; any other is left.
    std::string detail;
    const std::filesystem::path beside =
        std::filesystem::path(*picked).replace_extension(".ledger");
    storage::LedgerRead ledger = storage::readLedgerFile(beside, storage::Links::Anywhere);
    if (ledger.status == storage::ReadStatus::Ok && ledger.bytes) {
        const auto target = ledgerFile(session_, name);
        if (auto written = storage::writeFileAtomicallyInFolder(*target, *ledger.bytes); written.ok)
            detail = "With its ledger.";
        else
            platform_.log.write("Could not import the ledger of " + name + ": " + written.error);
    } else if (ledger.status != storage::ReadStatus::Missing) {
        platform_.log.write("Did not import the ledger beside it: " + ledger.error);
        detail = "The ledger beside it cannot be read and was left.";
    }
    listaPersonajes6.push_back(name);
    reescribirPersonajes();
    session_.messages.show("Imported as " + name, detail);
}
