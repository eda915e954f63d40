// Appearance settings: the background colour and the font, kept in the settings file.
#include "Scripts/GameManager.h"
#include "Scripts/creation/wizard_steps.h"
#include "Scripts/handler_registration.h"
#include "Scripts/sheet/sheet_panels.h"

#include "storage/settings_file.h"
#include "ui/widgets.h"

const std::vector<std::string>& GameManager::wizardPanelNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const creation::WizardPanel& p : creation::kWizardPanels)
            out.emplace_back(p.panel);
        return out;
    }();
    return names;
}

const std::vector<std::string>& GameManager::sheetPanelNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const sheet::SheetPanel& p : sheet::kSheetPanels)
            out.emplace_back(p.name);
        return out;
    }();
    return names;
}

namespace {

// The picture that marks the chosen background and the chosen font on the settings overlay.
constexpr const char* kChosen = "chosen";

// The main menu's one line that says the data directory cannot be written, and why.
constexpr const char* kStorageNotice = "storageNotice";

} // namespace

void GameManager::writeSettings() {
    const auto written = storage::writeSettings(dataFile("info.data"), {numFondo, numFuente});
    if (!written.ok) platform_.log.write("Could not write info.data: " + written.error);
    // Start-up writes the settings file in every case: whether it can is whether anything can
    // be kept. A player must never believe their characters are saved when they are not.
    if (ui::Node* notice = tree_.find(kStorageNotice)) {
        if (!written.ok) {
            // The system's reason ends the error text; the directory closes the line, where a
            // long path may be cut short on a narrow screen.
            const auto colon = written.error.rfind(": ");
            const std::string why =
                colon == std::string::npos ? written.error : written.error.substr(colon + 2);
            tree_.setText(*notice, "Nothing can be saved: " + why + " (" +
                                       platform_.dataDirectory.string() + ")");
        }
        tree_.setShown(*notice, !written.ok);
    }
}

void GameManager::markSettingsChoices() {
    if (!canvasAjustes) return;
    ui::forEachOfKind(*canvasAjustes, ui::Kind::Button, [this](ui::Node& b) {
        const ui::Binding& on = b.traits().binding;
        int chosen = 0;
        if (on.method == "cambiarFondo")
            chosen = numFondo;
        else if (on.method == "cambiarTextoFuente")
            chosen = numFuente;
        else
            return;
        const bool mark = on.arg && *on.arg == chosen;
        if ((b.traits().picture == kChosen) != mark) tree_.setPicture(b, mark ? kChosen : "");
    });
}

void GameManager::abrirAjustes() {
    markSettingsChoices();
    show(canvasAjustes, true);
}

void GameManager::cerrarAjustes() {
    show(canvasAjustes, false);
}

void GameManager::cambiarFondo(int x) {
    numFondo = x;
    if (imageFondo) {
        if (x == 1) tree_.setColour(*imageFondo, ui::kBlack);
        if (x == 0) tree_.setColour(*imageFondo, ui::kWhite);
    }
    writeSettings();
    markSettingsChoices();
}

// Every text a panel shows takes the font: its labels, and also the captions of its buttons,
// toggles, inputs and dropdowns, so that a screen never mixes two families. Widget positions are
// unaffected: only labels are counted as labels.
void GameManager::refitFonts(ui::Node& panel, const std::string& font) {
    switch (panel.kind) {
    case ui::Kind::Label:
    case ui::Kind::Button:
    case ui::Kind::Toggle:
    case ui::Kind::Input:
    case ui::Kind::Dropdown:
        tree_.setFont(panel, font);
        break;
    case ui::Kind::Group:
        // A group with a text is a section heading.
        if (!panel.text.empty()) tree_.setFont(panel, font);
        break;
    default:
        break;
    }
    for (auto& child : panel.children)
        refitFonts(*child, font);
}

void GameManager::refitTemplates() {
    // Fitted here once, not on every clone: a list of thousands then copies its entries'
    // fonts with them.
    if (plantillas_) refitFonts(*plantillas_, fuenteFin);
}

void GameManager::cambiarTextoFuente(int x) {
    fuenteFin = x == 0 ? "fuente1" : x == 2 ? "fuente3" : "fuente2";
    numFuente = x;
    refitTemplates();
    // The tree reaches hidden widgets directly, so panels need not be shown for their refit;
    // each ends in the visibility the refit leaves: the main menu shown, the rest hidden.
    for (ui::Node* panel :
         {canvasMenuPrincipal, canvasCrearPersonaje, canvasMensaje, canvasMenuPersonaje,
          tree_.find("canvasConfirmar"), tree_.find("canvasConfirmarCopia")}) {
        if (!panel) continue;
        refitFonts(*panel, fuenteFin);
        show(panel, panel == canvasMenuPrincipal);
    }
    for (ui::Node* panel : wizardPanels_) {
        refitFonts(*panel, fuenteFin);
        show(panel, false);
    }
    show(canvasCrearPersonaje2, false);
    if (canvasPersonaje) refitFonts(*canvasPersonaje, fuenteFin);
    // The list editors are overlays of their own, outside the sheet's frame.
    for (ui::Node* panel : sheetPanels_)
        if (!canvasPersonaje || !ui::isInside(*panel, *canvasPersonaje))
            refitFonts(*panel, fuenteFin);
    for (ui::Node* panel : sheetPanels_)
        show(panel, false);
    show(canvasPersonaje, false);
    writeSettings();
    markSettingsChoices();
}

void GameManager::registerAppearanceSettingsHandlers(HandlerRegistrar& r) {
    r.none("abrirAjustes", &GameManager::abrirAjustes);
    r.none("cerrarAjustes", &GameManager::cerrarAjustes);
    r.whole("cambiarFondo", &GameManager::cambiarFondo);
    r.whole("cambiarTextoFuente", &GameManager::cambiarTextoFuente);
}
