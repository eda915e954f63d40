// Start-up, binding to the layout, messages and quitting.
#include "Scripts/creation/wizard.h"
#include "Scripts/handler_registration.h"
#include "Scripts/sheet/sheet.h"
#include "Scripts/shell/refusal_texts.h"
#include "Scripts/shell/shell.h"

#include <system_error>

#include "storage/atomic_file.h"
#include "storage/character_file.h"
#include "storage/character_name.h"
#include "storage/roster_file.h"
#include "storage/settings_file.h"
#include "ui/widgets.h"

Shell::Shell(Session& session, Sheet& sheet, Wizard& wizard)
    : SessionParts(session), sheet_(sheet), wizard_(wizard) {}

void Shell::bind(std::vector<std::string>& missing) {
    auto bind = [&](ui::Node*& field, const char* name) { session_.bind(field, name, missing); };
    bind(canvasMenuPrincipal, "canvasMenuPrincipal");
    bind(canvasCrearPersonaje, "canvasCrearPersonaje");
    bind(canvasMenuPersonaje, "canvasMenuPersonaje");
    bind(botonPersonaje, "botonPersonaje");
    bind(plantillas_, "plantillas");
    bind(padrePersonajes, "padrePersonajes");
    bind(canvasAjustes, "canvasAjustes");
    bind(imageFondo, "imageFondo");
    // Clones take their fonts from their templates, which start in the chosen one.
    refitTemplates();
}

void Shell::registerHandlers() {
    registerHandlerGroups(
        *this, session_.handlers, &Shell::registerStartupHandlers, &Shell::registerBackKeyHandlers,
        &Shell::registerRosterButtonHandlers, &Shell::registerRosterMenuHandlers,
        &Shell::registerAppearanceSettingsHandlers, &Shell::registerTextSizeHandlers,
        &Shell::registerDeletionHandlers, &Shell::registerCharacterTransferHandlers);
}

void Shell::start() {
    if (platform_.device) {
        platform_.device->setFrameRate(60);
        platform_.device->keepScreenOn(true);
    }
    listaPersonajes6 = {};

    // What saves cut short by a crash left behind; no save runs yet.
    const auto leftovers = storage::removeLeftoverTemporaries(platform_.dataDirectory);
    if (leftovers.removed > 0)
        platform_.log.write("Removed " + std::to_string(leftovers.removed) +
                            " temporary files of interrupted saves");
    if (!leftovers.error.empty()) platform_.log.write(leftovers.error);
    sheet_.removePlayStateLeftovers();
    removeCompanionLeftovers();

    // A roster or settings file that cannot be read (not a plain file, far too large) is left
    // as it is: start-up goes on with the defaults and writes nothing over it.
    const auto rosterPath = session_.dataFile("personajes.data");
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(rosterPath, ec))) {
        if (auto read = storage::readRosterFile(rosterPath); read.names) {
            listaPersonajes6 = std::move(*read.names);
        } else {
            platform_.log.write("Could not read personajes.data: " + read.error);
            // The names it holds are not known, so writing a roster now would lose them all:
            // it stays as it is for the whole run, and the main menu says why no character is
            // listed (and, once the settings are applied, a message does too).
            rosterRefusal_ =
                "its file " + shell::whyNotRead(read.status, read.error, "lists too many names");
        }
        crearBotonesPersonajes();
    } else {
        if (auto written = storage::writeRoster(rosterPath, {}); !written.ok)
            platform_.log.write("Could not create personajes.data: " + written.error);
        crearBotonesPersonajes(); // none to make: it shows the empty roster's hint
    }

    const auto settingsPath = session_.dataFile("info.data");
    storage::SettingsRead settings;
    const bool settingsExist = std::filesystem::exists(settingsPath, ec);
    if (settingsExist) settings = storage::readSettingsFile(settingsPath);
    if (settings.settings) {
        numFondo = settings.settings->background;
        numFuente = settings.settings->font;
        // Both choices, then the file written once (by the font's change).
        showBackground(numFondo);
        cambiarTextoFuente(numFuente);
    } else {
        // A first run (or a settings file without its first line) writes the defaults and
        // applies nothing: the panels keep the looks the layout gives them.
        numFondo = 0;
        numFuente = 1;
        if (settingsExist && !settings.error.empty())
            platform_.log.write("Could not read info.data: " + settings.error);
        else
            writeSettings();
    }

    applyKeptTextSize();

    // No character is open: an empty record, its attribute table of zeros.
    session_.character = {};
    // A character begun in an earlier run is offered on the main menu; a draft that cannot be
    // read is said and left as it is. Last, the roster's refusal, which no refit of the panels
    // may hide and which matters more.
    wizard_.offerDraft();
    if (!rosterRefusal_.empty())
        session_.messages.show("Your character list could not be read",
                               shell::capitalised(rosterRefusal_));
}

void Shell::mostrarMensaje(const std::string& cad) {
    session_.messages.show(cad);
}

void Shell::cerrarMensaje() {
    session_.messages.close();
}

void Shell::salir() {
    // Quitting with a character open saves it first, as leaving the sheet does.
    sheet_.guardarAntesDeSalir();
    if (platform_.device) platform_.device->quit();
}

void Shell::abrirCrearPersonaje() {
    // A character made now could never be listed.
    if (refusedWhileRosterUnread("create a character")) return;
    // One character in the making at a time: the one begun before is discarded only if asked.
    if (wizard_.draftThere()) {
        wizard_.askToDiscardDraft([this] { abrirCrearPersonaje(); });
        return;
    }
    session_.show(canvasCrearPersonaje, true);
    if (canvasCrearPersonaje)
        if (ui::Node* name = ui::Tree::widget(*canvasCrearPersonaje, ui::Kind::Input, 0))
            tree_.setText(*name, "");
}

void Shell::cerrarCrearPersonaje() {
    session_.show(canvasCrearPersonaje, false);
}

void Shell::registerStartupHandlers(HandlerRegistrar<Shell>& r) {
    r.none("cerrarMensaje", &Shell::cerrarMensaje);
    r.none("salir", &Shell::salir);
    r.text("mostrarMensaje", &Shell::mostrarMensaje);
    r.none("abrirCrearPersonaje", &Shell::abrirCrearPersonaje);
    r.none("cerrarCrearPersonaje", &Shell::cerrarCrearPersonaje);
}
