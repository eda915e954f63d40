// Every editor overlay can be left without applying it: a player who opened the wrong entry
// must not have to confirm it to get back to the sheet.
#include "Scripts/handler_registration.h"
#include "Scripts/sheet/sheet.h"
#include "Scripts/sheet/sheet_panels.h"

// Nothing is written: the entry, its record and the tables stay as they were.
void Sheet::cerrarEditor() {
    for (const sheet::SheetPanel& p : sheet::kSheetPanels)
        if (p.role == sheet::PanelRole::Editor) session_.show(tree_.find(p.name), false);
}

void Sheet::registerEditorCancelHandlers(HandlerRegistrar<Sheet>& r) {
    r.none("cerrarEditor", &Sheet::cerrarEditor);
}
