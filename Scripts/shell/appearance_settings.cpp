// Appearance settings: the background colour and the font, kept in the settings file.
#include "Scripts/creation/wizard_steps.h"
#include "Scripts/handler_registration.h"
#include "Scripts/sheet/sheet_panels.h"
#include "Scripts/shell/shell.h"

#include "storage/settings_file.h"
#include "ui/widgets.h"

namespace {

// The picture that marks the chosen background and the chosen font on the settings overlay.
constexpr const char* kChosen = "chosen";

// The main menu's one line that says the data directory cannot be written, and why.
constexpr const char* kStorageNotice = "storageNotice";

} // namespace

void Shell::writeSettings() {
    const auto written =
        storage::writeSettings(session_.dataFile("info.data"), {numFondo, numFuente});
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

void Shell::markSettingsChoices() {
    if (!canvasAjustes) return;
    ui::forEachOfKind(*canvasAjustes, ui::Kind::Button, [this](ui::Node& b) {
        const ui::Binding& on = b.traits().binding;
        int chosen = 0;
        if (on.method == "cambiarFondo")
            chosen = numFondo;
        else if (on.method == "cambiarTextoFuente")
            chosen = numFuente;
        else if (on.method == "cambiarTamanoTexto")
            chosen = numTamanoTexto;
        else
            return;
        const bool mark = on.arg && *on.arg == chosen;
        if ((b.traits().picture == kChosen) != mark) tree_.setPicture(b, mark ? kChosen : "");
    });
}

void Shell::abrirAjustes() {
    markSettingsChoices();
    session_.show(canvasAjustes, true);
}

void Shell::cerrarAjustes() {
    session_.show(canvasAjustes, false);
}

void Shell::showBackground(int x) {
    numFondo = x;
    if (imageFondo) {
        if (x == 1) tree_.setColour(*imageFondo, ui::kBlack);
        if (x == 0) tree_.setColour(*imageFondo, ui::kWhite);
    }
}

void Shell::cambiarFondo(int x) {
    showBackground(x);
    writeSettings();
    markSettingsChoices();
}

// Every text a panel shows takes the font: its labels, and also the captions of its buttons,
// toggles, inputs and dropdowns, so that a screen never mixes two families. Widget positions are
// unaffected: only labels are counted as labels.
void Shell::refitFonts(ui::Node& panel, const std::string& font) {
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

void Shell::refitTemplates() {
    // Fitted here once, not on every clone: a list of thousands then copies its entries'
    // fonts with them.
    if (plantillas_) refitFonts(*plantillas_, fuenteFin);
}

void Shell::cambiarTextoFuente(int x) {
    fuenteFin = x == 0 ? "fuente1" : x == 2 ? "fuente3" : "fuente2";
    numFuente = x;
    refitTemplates();
    // The tree reaches hidden widgets directly, so panels need not be shown for their refit;
    // each ends in the visibility the refit leaves: the main menu shown, the rest hidden.
    for (ui::Node* panel :
         {canvasMenuPrincipal, canvasCrearPersonaje, session_.messages.panel(), canvasMenuPersonaje,
          tree_.find("canvasConfirmar"), tree_.find("canvasConfirmarCopia"),
          tree_.find("canvasImprimirVarios"), tree_.find("canvasRevision")}) {
        if (!panel) continue;
        refitFonts(*panel, fuenteFin);
        session_.show(panel, panel == canvasMenuPrincipal);
    }
    for (const creation::WizardPanel& row : creation::kWizardPanels)
        if (ui::Node* panel = tree_.find(row.panel)) {
            refitFonts(*panel, fuenteFin);
            session_.show(panel, false);
        }
    // The wizard's own header, around its steps.
    if (ui::Node* wizard = tree_.find("canvasCrearPersonaje2")) {
        refitFonts(*wizard, fuenteFin);
        session_.show(wizard, false);
    }
    ui::Node* sheetFrame = tree_.find("canvasPersonaje");
    if (sheetFrame) refitFonts(*sheetFrame, fuenteFin);
    for (const sheet::SheetPanel& row : sheet::kSheetPanels)
        if (ui::Node* panel = tree_.find(row.name)) {
            // The list editors are overlays of their own, outside the sheet's frame.
            if (!sheetFrame || !ui::isInside(*panel, *sheetFrame)) refitFonts(*panel, fuenteFin);
            session_.show(panel, false);
        }
    session_.show(sheetFrame, false);
    writeSettings();
    markSettingsChoices();
}

void Shell::registerAppearanceSettingsHandlers(HandlerRegistrar<Shell>& r) {
    r.none("abrirAjustes", &Shell::abrirAjustes);
    r.none("cerrarAjustes", &Shell::cerrarAjustes);
    r.whole("cambiarFondo", &Shell::cambiarFondo);
    r.whole("cambiarTextoFuente", &Shell::cambiarTextoFuente);
}
