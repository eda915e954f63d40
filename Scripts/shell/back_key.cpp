// The Back key (a phone's Back, Escape on a desktop): it closes the topmost overlay, leaves the
// sheet as the sheet's own back button does, goes one step back in the wizard, and on the main
// menu leaves the app. Every step is an existing handler, delivered by name, so Back does
// exactly what the matching button does and nothing more.
#include <string_view>

#include "Scripts/creation/wizard.h"
#include "Scripts/handler_registration.h"
#include "Scripts/sheet/sheet.h"
#include "Scripts/sheet/sheet_panels.h"
#include "Scripts/shell/shell.h"
#include "ui/user_input.h"

namespace {

// The overlays that are not editors, each with the handler that closes it. Editors (the
// attribute panel's two and every list's, the sheet's panel table says which) are closed by
// cerrarEditor.
struct Overlay {
    std::string_view panel;
    std::string_view close;
};
constexpr Overlay kOverlays[] = {
    {"canvasMensaje", "cerrarMensaje"},
    // A question before a deletion: Back answers it as its Cancel does, deleting nothing.
    {"canvasConfirmar", "cancelarBorrado"},
    {"canvasLanzarDados", "cerrarLanzarDados"},
    {"canvasImprimirVarios", "cerrarImprimirVarios"},
    {"canvasRegistro", "cerrarRegistro"},
    {"canvasPrecio", "cerrarPrecio"},
    {"canvasMenuPersonaje", "cerrarMenuPersonaje"},
    {"canvasAjustes", "cerrarAjustes"},
    {"canvasCrearPersonaje", "cerrarCrearPersonaje"},
};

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

void Shell::pulsarAtras() {
    // The topmost overlay on screen: the last in tree order, which draws above the others.
    std::string_view close;
    walkOnScreen(tree_.root(), [&](ui::Node& node) {
        for (const Overlay& o : kOverlays)
            if (node.name == o.panel) close = o.close;
        // Every editor of the sheet, the item lists' among them, is left by cerrarEditor.
        for (const sheet::SheetPanel& p : sheet::kSheetPanels)
            if (p.role == sheet::PanelRole::Editor && node.name == p.name) close = "cerrarEditor";
    });
    if (!close.empty()) {
        session_.handlers.deliver(close, {});
        return;
    }
    if (sheet_.onScreen()) {
        session_.handlers.deliver("atrasPersonaje", {});
        return;
    }
    if (wizard_.onScreen()) {
        wizard_.stepBack();
        return;
    }
    if (canvasMenuPrincipal && ui::Tree::onScreen(*canvasMenuPrincipal)) salir();
}

void Shell::registerBackKeyHandlers(HandlerRegistrar<Shell>& r) {
    r.none(ui::input::kBackHandler, &Shell::pulsarAtras);
}
