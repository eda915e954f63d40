// The Back key (a phone's Back, Escape on a desktop): it closes the topmost overlay, leaves the
// sheet as the sheet's own back button does, goes one step back in the wizard, and on the main
// menu leaves the app. Every step is an existing handler, delivered by name, so Back does
// exactly what the matching button does and nothing more.
#include <string_view>

#include "Scripts/GameManager.h"
#include "Scripts/creation/wizard_steps.h"
#include "Scripts/handler_registration.h"
#include "Scripts/lists/item_lists.h"
#include "ui/user_input.h"

namespace {

// The overlays that are not editors, each with the handler that closes it. Editors (the
// attribute panel's two and every list's) are closed by cerrarEditor.
struct Overlay {
    std::string_view panel;
    std::string_view close;
};
constexpr Overlay kOverlays[] = {
    {"canvasMensaje", "cerrarMensaje"},
    // A question before a deletion: Back answers it as its Cancel does, deleting nothing.
    {"canvasConfirmar", "cancelarBorrado"},
    {"canvasLanzarDados", "cerrarLanzarDados"},
    {"canvasMenuPersonaje", "cerrarMenuPersonaje"},
    {"canvasAjustes", "cerrarAjustes"},
    {"canvasCrearPersonaje", "cerrarCrearPersonaje"},
    {"canvasPersonajeAtributosModificar", "cerrarEditor"},
    {"canvasPersonajeIniciativaModificar", "cerrarEditor"},
};

// A tab of the karma step or a category of the gear step goes back to the step it belongs to.
constexpr std::string_view stepOfTab(creation::PanelRole role) {
    return role == creation::PanelRole::KarmaTab ? "canvasCrearCosteAdv" : "canvasCrearGear";
}

// Every node on screen in tree order, except inside lists: no overlay is a list entry, and a
// list may hold thousands.
template <typename Visit> void walkOnScreen(ui::Node& node, Visit&& visit) {
    if (!node.shown) return;
    visit(node);
    if (node.kind == ui::Kind::Container) return;
    for (auto& child : node.children)
        walkOnScreen(*child, visit);
}

} // namespace

void GameManager::pulsarAtras() {
    // The topmost overlay on screen: the last in tree order, which draws above the others.
    std::string_view close;
    walkOnScreen(tree_.root(), [&](ui::Node& node) {
        for (const Overlay& o : kOverlays)
            if (node.name == o.panel) close = o.close;
        for (std::size_t l = 0; l < kItemListCount; ++l)
            if (&node == listLayout(static_cast<lists::ListId>(l)).editorPanel)
                close = "cerrarEditor";
    });
    if (!close.empty()) {
        handlers_.deliver(close, {});
        return;
    }
    if (canvasPersonaje && ui::Tree::onScreen(*canvasPersonaje)) {
        atrasPersonaje();
        return;
    }
    if (canvasCrearPersonaje2 && ui::Tree::onScreen(*canvasCrearPersonaje2)) {
        // Tabs first: the karma step's lie inside it, so their step is on screen with them.
        for (bool tabs : {true, false})
            for (const creation::WizardPanel& row : creation::kWizardPanels) {
                if ((row.role != creation::PanelRole::Step) != tabs) continue;
                ui::Node* panel = tree_.find(row.panel);
                if (!stepShown(panel)) continue;
                if (row.role == creation::PanelRole::Step)
                    handlers_.deliver(row.back, {});
                else if (row.role == creation::PanelRole::KarmaTab)
                    openKarmaTab(nullptr); // the step with no tab open, as it is entered
                else
                    closeGearTab();
                return;
            }
        return;
    }
    if (canvasMenuPrincipal && ui::Tree::onScreen(*canvasMenuPrincipal)) salir();
}

void GameManager::registerBackKeyHandlers(HandlerRegistrar& r) {
    r.none(ui::input::kBackHandler, &GameManager::pulsarAtras);
}
