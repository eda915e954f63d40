// Opening a stored character onto the sheet, and leaving the sheet for the main menu.
#include "Scripts/GameManager.h"
#include "Scripts/handler_registration.h"

#include "Scripts/lists/item_lists.h"
#include "Scripts/sheet/sheet_panels.h"
#include "storage/character_file.h"

namespace {

// Where an opened character shows: the personal data section of the profile tab.
constexpr std::string_view kOpeningTab = "canvasPersonajePerDesCon";
constexpr std::string_view kOpeningSection = "canvasPersonajePerData";

} // namespace

void GameManager::limpiarPersonaje() {
    // The tree reaches hidden widgets directly: no panel needs showing for the clearing.
    for (const sheet::SheetPanel& section : sheet::kSheetPanels) {
        if (!section.textSection) continue;
        ui::Node* panel = tree_.find(section.name);
        if (!panel) continue;
        const int inputs = ui::Tree::count(*panel, ui::Kind::Input);
        for (int k = 0; k < inputs; ++k)
            tree_.setText(*ui::Tree::widget(*panel, ui::Kind::Input, k), "");
    }
    // The entries not made yet go with their deferral, the made ones with their tags.
    for (std::size_t l = 0; l < kItemListCount; ++l)
        if (ui::Node* container = listLayout(static_cast<lists::ListId>(l)).sheetContainer)
            tree_.stopDeferring(*container);
    for (const lists::ListDescriptor& list : lists::kLists)
        tree_.removeTagged(std::string(list.tag));
    // The emptied lists take no room: each entry added later makes its container taller again.
    for (std::size_t l = 0; l < kItemListCount; ++l)
        if (ui::Node* container = listLayout(static_cast<lists::ListId>(l)).sheetContainer)
            tree_.setHeight(*container, 0);
    // Every tab and section hidden but the personal data, where an opened character shows.
    for (const sheet::SheetPanel& p : sheet::kSheetPanels)
        if (p.role == sheet::PanelRole::Tab || p.role == sheet::PanelRole::Section)
            show(tree_.find(p.name), p.name == kOpeningSection);
    // No marks of the character just left may reach the next one, opened or created.
    clearMonitors();
    // Nor what its files were known to hold: the next save of a character writes them.
    playStateOnDisk.forget();
    historyOnDisk.forget();
}

namespace {

// Input field k of a panel shows item k of a list; a list shorter than its section is filled
// with empty texts, so every field has its item and a later save keeps them.
void fillInputs(ui::Tree& tree, ui::Node* panel, std::vector<std::string>& items,
                std::size_t firstItem = 0) {
    if (!panel) return;
    const int inputs = ui::Tree::count(*panel, ui::Kind::Input);
    for (int k = 0; k < inputs; ++k) {
        const std::size_t item = firstItem + static_cast<std::size_t>(k);
        if (item >= items.size()) items.resize(item + 1);
        tree.setText(*ui::Tree::widget(*panel, ui::Kind::Input, k), items[item]);
    }
}

} // namespace

void GameManager::cargarDatos() {
    mostrarAtributos();

    // The entries of every list, record i as entry i: made when they are first needed.
    platform_.log.write(std::to_string(listaContactos.size()));
    deferSheetEntries();
    // The physical and stun monitors from base Body and Willpower, with no box marked.
    paintMonitorsFromAttributes();

    // The general data: the personal data first, then the last five entries from the end. A
    // list too short for both is filled with empty entries at its end.
    ui::Node* perData = tree_.find("canvasPersonajePerData");
    const std::size_t personal =
        perData ? static_cast<std::size_t>(ui::Tree::count(*perData, ui::Kind::Input)) : 0;
    if (personajeLista.size() < personal + 5) personajeLista.resize(personal + 5);
    fillInputs(tree_, perData, personajeLista);
    const std::size_t n = personajeLista.size();
    fillInputs(tree_, tree_.find("canvasPersonajeDescrip"), personajeLista, n - 5);
    fillInputs(tree_, tree_.find("canvasPersonajeCondicion"), personajeLista, n - 2);
    fillInputs(tree_, tree_.find("canvasPersonajeVehicle"), listaVehiculo);
    fillInputs(tree_, tree_.find("canvasPersonajeMatrix"), listaMatrix);
    // Last: the matrix monitor from the condition field just filled.
    calcularMonitorMatriz();
}

void GameManager::abrirFicheros(const std::string& str) {
    openCharacter(str);
}

bool GameManager::openCharacter(const std::string& str) {
    limpiarPersonaje();
    const auto file = characterFile(str);
    if (!file) {
        sayCannotOpen(str, std::nullopt, {});
        return false;
    }
    const auto read = storage::readCharacterFile(
        *file, [this](std::string_view line) { platform_.log.write(line); });
    if (!read.file) {
        // A file that cannot be read opens nothing and is never written afterwards: the
        // controller keeps no trace of it. The player is told why (shell/roster_menu.cpp).
        platform_.log.write("Could not open " + str + ".data: " + read.error);
        sayCannotOpen(str, read.status, read.error);
        return false;
    }
    nombreArchivo = str;
    loadRollHistory();
    // Fresh lists and tables replace the old ones wholesale.
    storage::CharacterFile data = std::move(*read.file);
    swapCharacterState(data);

    cargarDatos();
    restorePlayState();

    show(canvasMenuPrincipal, false);
    show(canvasPersonaje, true);
    for (const sheet::SheetPanel& p : sheet::kSheetPanels)
        if (p.role == sheet::PanelRole::Tab || p.role == sheet::PanelRole::Section)
            show(tree_.find(p.name), p.name == kOpeningTab || p.name == kOpeningSection);
    iniciarAutoGuardado();
    return true;
}

void GameManager::abrirPersonaje2() {
    // Only an open that reached the sheet leaves the menu.
    if (!openCharacter(nombreArchivo)) return;
    show(canvasMenuPersonaje, false);
    show(canvasMenuPrincipal, false);
    show(canvasPersonaje, true);
}

void GameManager::atrasPersonaje() {
    keepTypedTexts(true);
    detenerAutoGuardado();
    historial = {}; // saved with the character; no later roll or save may reach it
    // The list editors are overlays of their own: one left open must not stay over the menu.
    cerrarEditor();
    cancelarBorrado();
    limpiarPersonaje();
    show(canvasPersonaje, false);
    show(canvasMenuPrincipal, true);
    eliminarBotonesPersonajes();
    crearBotonesPersonajes();
}

void GameManager::registerOpeningHandlers(HandlerRegistrar& r) {
    r.none("limpiarPersonaje", &GameManager::limpiarPersonaje);
    r.text("abrirFicheros", &GameManager::abrirFicheros);
    r.none("abrirPersonaje2", &GameManager::abrirPersonaje2);
    r.none("atrasPersonaje", &GameManager::atrasPersonaje);
}
