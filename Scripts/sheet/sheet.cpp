// The sheet made, bound to the layout, and its handlers registered, each family from its own
// file.
#include "Scripts/sheet/sheet.h"

#include "Scripts/handler_registration.h"
#include "Scripts/lists/lists.h"
#include "Scripts/sheet/sheet_panels.h"
#include "ui/widgets.h"

Sheet::Sheet(Session& session, ItemLists& lists, ShellServices& shell, LedgerServices& ledger)
    : SessionParts(session), lists_(lists), shell_(shell), ledger_(ledger),
      historyRows_(session.tree, kHistoryRows) {}

Sheet::~Sheet() = default;

void Sheet::bind(std::vector<std::string>& missing) {
    auto bind = [&](ui::Node*& field, const char* name) { session_.bind(field, name, missing); };
    bind(canvasPersonaje, "canvasPersonaje");
    bind(canvasLanzarDados, "canvasLanzarDados");
    bind(canvasPersonajeAtributos, "canvasPersonajeAtributos");
    bind(canvasPersonajeAtributosModificar, "canvasPersonajeAtributosModificar");
    bind(canvasPersonajeIniciativaModificar, "canvasPersonajeIniciativaModificar");
    bind(canvasPersonajeCondicion, "canvasPersonajeCondicion");
    for (std::size_t m = 0; m < sheet::kMonitorCount; ++m)
        bind(monitors_[m].boxes, std::string(sheet::kMonitors[m].boxes).c_str());
    // Every panel of the sheet's table must be there: navigation, the editors' cancel and the
    // font refit find them by name.
    for (const sheet::SheetPanel& p : sheet::kSheetPanels)
        if (!tree_.find(p.name)) missing.emplace_back(p.name);
    historyRows_.bind();
    bindSheetFrame();
}

void Sheet::registerHandlers() {
    registerHandlerGroups(*this, session_.handlers, &Sheet::registerOpeningHandlers,
                          &Sheet::registerEditorCancelHandlers, &Sheet::registerDiceHandlers,
                          &Sheet::registerAttributeHandlers, &Sheet::registerMonitorHandlers,
                          &Sheet::registerTextSectionHandlers, &Sheet::registerRollHistoryHandlers);
    registerNavigationHandlers();
}

bool Sheet::onScreen() const {
    return canvasPersonaje && ui::Tree::onScreen(*canvasPersonaje);
}
