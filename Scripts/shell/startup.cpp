// Start-up, binding to the layout, messages and quitting.
#include "Scripts/GameManager.h"
#include "Scripts/handler_registration.h"
#include "Scripts/shell/refusal_texts.h"

#include <system_error>

#include "storage/atomic_file.h"
#include "storage/character_file.h"
#include "storage/character_name.h"
#include "storage/roster_file.h"
#include "storage/settings_file.h"
#include "ui/widgets.h"

GameManager::GameManager(ui::Tree& tree, ui::Platform& platform)
    : tree_(tree), platform_(platform) {
    registerHandlers();
}

void GameManager::bindField(ui::Node*& field, const char* name, std::vector<std::string>& missing) {
    field = tree_.find(name);
    if (!field) missing.emplace_back(name);
}

std::vector<std::string> GameManager::bindLayout() {
    std::vector<std::string> missing;
    auto bind = [&](ui::Node*& field, const char* name) { bindField(field, name, missing); };
    bind(canvasMenuPrincipal, "canvasMenuPrincipal");
    bind(canvasCrearPersonaje, "canvasCrearPersonaje");
    bind(canvasMensaje, "canvasMensaje");
    bind(canvasMenuPersonaje, "canvasMenuPersonaje");
    bind(botonPersonaje, "botonPersonaje");
    bind(plantillas_, "plantillas");
    bind(padrePersonajes, "padrePersonajes");
    bind(canvasCrearPersonaje2, "canvasCrearPersonaje2");
    bind(canvasPersonaje, "canvasPersonaje");
    bind(canvasAjustes, "canvasAjustes");
    bind(imageFondo, "imageFondo");
    bind(canvasLanzarDados, "canvasLanzarDados");
    bind(canvasPersonajeAtributos, "canvasPersonajeAtributos");
    bind(canvasPersonajeAtributosModificar, "canvasPersonajeAtributosModificar");
    bind(canvasPersonajeIniciativaModificar, "canvasPersonajeIniciativaModificar");
    auto bindAll = [&](std::vector<ui::Node*>& fields, const std::vector<std::string>& names) {
        fields.clear();
        for (const auto& name : names) {
            ui::Node* node = tree_.find(name);
            if (node)
                fields.push_back(node);
            else
                missing.push_back(name);
        }
    };
    bindWizard(missing);
    bindAll(sheetPanels_, sheetPanelNames());
    // --- Item lists: templates, containers and panels of the ten lists ---
    bindLists();
    // --- Condition monitors and the sheet's frame ---
    bindSheetFrame(missing);
    // Clones take their fonts from their templates, which start in the chosen one.
    refitTemplates();
    return missing;
}

std::filesystem::path GameManager::dataFile(const std::string& name) const {
    return platform_.dataDirectory / name;
}

std::optional<std::filesystem::path> GameManager::characterFile(const std::string& name) const {
    if (!storage::isCharacterFileStem(name)) return std::nullopt;
    return dataFile(name + std::string(storage::kCharacterFileSuffix));
}

void GameManager::start() {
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
    removePlayStateLeftovers();
    removeCompanionLeftovers();

    // A roster or settings file that cannot be read (not a plain file, far too large) is left
    // as it is: start-up goes on with the defaults and writes nothing over it.
    const auto rosterPath = dataFile("personajes.data");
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

    const auto settingsPath = dataFile("info.data");
    storage::SettingsRead settings;
    const bool settingsExist = std::filesystem::exists(settingsPath, ec);
    if (settingsExist) settings = storage::readSettingsFile(settingsPath);
    if (settings.settings) {
        numFondo = settings.settings->background;
        numFuente = settings.settings->font;
        cambiarFondo(numFondo);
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

    // Last, so that no refit of the panels hides it.
    if (!rosterRefusal_.empty())
        showMessage("Your character list could not be read", shell::capitalised(rosterRefusal_));

    personajeLista = {};
    listaSkills = {};
    listaCualidades = {};
    listaWeaponRange = {};
    listaWeaponMelee = {};
    listaArmor = {};
    listaSpell = {};
    listaAumentos = {};
    listaOtherGear = {};
    listaVehiculo = {};
    listaAccesoRapido = {};
    puntosAtributos = std::vector<std::array<double, 2>>(storage::kAttributeRows, {0.0, 0.0});
}

void GameManager::show(ui::Node* panel, bool shown) {
    if (panel) tree_.setShown(*panel, shown);
}

ui::Node* GameManager::label(ui::Node* within, int index) const {
    return ui::labelOf(within, index);
}

void GameManager::mostrarMensaje(const std::string& cad) {
    showMessage(cad, {});
}

void GameManager::showMessage(const std::string& text, const std::string& detail) {
    if (ui::Node* l = label(canvasMensaje, 0)) tree_.setText(*l, text);
    // A message of its own never shows the detail of an earlier one.
    if (ui::Node* l = label(canvasMensaje, 1)) tree_.setText(*l, detail);
    show(canvasMensaje, true);
}

void GameManager::cerrarMensaje() {
    show(canvasMensaje, false);
}

void GameManager::salir() {
    // Quitting with a character open saves it first, as leaving the sheet does.
    guardarAntesDeSalir();
    if (platform_.device) platform_.device->quit();
}

void GameManager::abrirCrearPersonaje() {
    // A character made now could never be listed.
    if (refusedWhileRosterUnread("create a character")) return;
    show(canvasCrearPersonaje, true);
    if (canvasCrearPersonaje)
        if (ui::Node* name = ui::Tree::widget(*canvasCrearPersonaje, ui::Kind::Input, 0))
            tree_.setText(*name, "");
}

void GameManager::cerrarCrearPersonaje() {
    show(canvasCrearPersonaje, false);
}

void GameManager::registerStartupHandlers(HandlerRegistrar& r) {
    r.none("cerrarMensaje", &GameManager::cerrarMensaje);
    r.none("salir", &GameManager::salir);
    r.text("mostrarMensaje", &GameManager::mostrarMensaje);
    r.none("abrirCrearPersonaje", &GameManager::abrirCrearPersonaje);
    r.none("cerrarCrearPersonaje", &GameManager::cerrarCrearPersonaje);
}
