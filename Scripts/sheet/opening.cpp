// Opening a stored character onto the sheet, and leaving the sheet for the main menu.
#include "Scripts/handler_registration.h"
#include "Scripts/sheet/sheet.h"

#include "Scripts/lists/lists.h"
#include "Scripts/sheet/sheet_panels.h"
#include "storage/character_file.h"

namespace {

// Where an opened character shows: the personal data section of the profile tab.
constexpr std::string_view kOpeningTab = "canvasPersonajePerDesCon";
constexpr std::string_view kOpeningSection = "canvasPersonajePerData";

} // namespace

void Sheet::limpiarPersonaje() {
    // The tree reaches hidden widgets directly: no panel needs showing for the clearing.
    for (const sheet::SheetPanel& section : sheet::kSheetPanels) {
        if (!section.textSection) continue;
        ui::Node* panel = tree_.find(section.name);
        if (!panel) continue;
        const int inputs = ui::Tree::count(*panel, ui::Kind::Input);
        for (int k = 0; k < inputs; ++k)
            tree_.setText(*ui::Tree::widget(*panel, ui::Kind::Input, k), "");
    }
    lists_.clearSheetEntries();
    // Every tab and section hidden but the personal data, where an opened character shows.
    for (const sheet::SheetPanel& p : sheet::kSheetPanels)
        if (p.role == sheet::PanelRole::Tab || p.role == sheet::PanelRole::Section)
            session_.show(tree_.find(p.name), p.name == kOpeningSection);
    // No marks of the character just left may reach the next one, opened or created.
    clearMonitors();
    // Nor what its files were known to hold: the next save of a character writes them.
    playStateOnDisk.forget();
    historyOnDisk.forget();
    ledger_.characterLeft();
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

void Sheet::cargarDatos() {
    mostrarAtributos();

    // The entries of every list, record i as entry i: made when they are first needed.
    platform_.log.write(std::to_string(character_.listaContactos.size()));
    lists_.deferSheetEntries();
    // The physical and stun monitors from base Body and Willpower, with no box marked.
    paintMonitorsFromAttributes();

    // The general data: the personal data first, then the last five entries from the end. A
    // list too short for both is filled with empty entries at its end.
    ui::Node* perData = tree_.find("canvasPersonajePerData");
    const std::size_t personal =
        perData ? static_cast<std::size_t>(ui::Tree::count(*perData, ui::Kind::Input)) : 0;
    if (character_.personajeLista.size() < personal + 5)
        character_.personajeLista.resize(personal + 5);
    fillInputs(tree_, perData, character_.personajeLista);
    const std::size_t n = character_.personajeLista.size();
    fillInputs(tree_, tree_.find("canvasPersonajeDescrip"), character_.personajeLista, n - 5);
    fillInputs(tree_, tree_.find("canvasPersonajeCondicion"), character_.personajeLista, n - 2);
    fillInputs(tree_, tree_.find("canvasPersonajeVehicle"), character_.listaVehiculo);
    fillInputs(tree_, tree_.find("canvasPersonajeMatrix"), character_.listaMatrix);
    // Last: the matrix monitor from the condition field just filled.
    calcularMonitorMatriz();
    ledger_.characterShown();
}

void Sheet::abrirFicheros(const std::string& str) {
    openCharacter(str);
}

bool Sheet::openCharacter(const std::string& str) {
    limpiarPersonaje();
    const auto file = session_.characterFile(str);
    if (!file) {
        shell_.sayCannotOpen(str, std::nullopt, {});
        return false;
    }
    auto read = storage::readCharacterFile(
        *file, [this](std::string_view line) { platform_.log.write(line); });
    if (!read.file) {
        // A file that cannot be read opens nothing and is never written afterwards: the
        // controller keeps no trace of it. The player is told why (shell/roster_menu.cpp).
        platform_.log.write("Could not open " + str + ".data: " + read.error);
        shell_.sayCannotOpen(str, read.status, read.error);
        return false;
    }
    session_.nombreArchivo = str;
    loadRollHistory();
    // Fresh lists and tables replace the old ones wholesale, moved out of what was read.
    character_ = std::move(*read.file);

    cargarDatos();
    restorePlayState();

    shell_.leaveMainMenu();
    showOnOpeningSection(true);
    iniciarAutoGuardado();
    return true;
}

void Sheet::showOnOpeningSection(bool withTab) {
    session_.show(canvasPersonaje, true);
    for (const sheet::SheetPanel& p : sheet::kSheetPanels)
        if (p.role == sheet::PanelRole::Tab || p.role == sheet::PanelRole::Section)
            session_.show(tree_.find(p.name),
                          (withTab && p.name == kOpeningTab) || p.name == kOpeningSection);
}

void Sheet::abrirPersonaje2() {
    // Only an open that reached the sheet leaves the menu.
    if (!openCharacter(session_.nombreArchivo)) return;
    shell_.leaveMainMenu();
    session_.show(canvasPersonaje, true);
}

void Sheet::atrasPersonaje() {
    keepTypedTexts(true);
    detenerAutoGuardado();
    historial = {}; // saved with the character; no later roll or save may reach it
    // The list editors are overlays of their own: one left open must not stay over the menu.
    cerrarEditor();
    session_.confirmation.cancel();
    limpiarPersonaje();
    session_.show(canvasPersonaje, false);
    shell_.showMainMenu();
}

void Sheet::registerOpeningHandlers(HandlerRegistrar<Sheet>& r) {
    r.none("limpiarPersonaje", &Sheet::limpiarPersonaje);
    r.text("abrirFicheros", &Sheet::abrirFicheros);
    r.none("abrirPersonaje2", &Sheet::abrirPersonaje2);
    r.none("atrasPersonaje", &Sheet::atrasPersonaje);
}
