// The sheet's free-text sections (personal data, description, matrix and vehicle data), each
// with its edit-lock button: a press on a section whose fields are editable keeps their texts in
// the character's data and makes them read-only; a press on a read-only section makes its fields
// editable and keeps nothing. The decision is taken on the section's first field.
//
// A section keeps texts only where the character's data has room for every one of them: before
// a character exists the lists are empty, and the press then changes nothing.
#include "Scripts/handler_registration.h"
#include "Scripts/sheet/sheet.h"

#include "Scripts/sheet/edit_lock.h"

void Sheet::modificarPersonalData() {
    ui::Node* panel = tree_.find("canvasPersonajePerData");
    if (!panel) return;
    const auto fields = edit_lock::inputsOf(*panel);
    if (fields.empty()) return;
    const bool saving = fields[0]->traits().editable;
    if (saving) {
        // The last five entries (description and condition) follow the personal data; a list too
        // short to hold both would have them overwritten.
        if (character_.personajeLista.size() < fields.size() + 5) return;
        for (std::size_t i = 0; i < fields.size(); ++i)
            character_.personajeLista[i] = edit_lock::kept(fields[i]->text);
    }
    edit_lock::setEditable(tree_, *panel, fields, "modificarPersonalData", !saving);
}

void Sheet::modificarDescripcion() {
    ui::Node* panel = tree_.find("canvasPersonajeDescrip");
    if (!panel) return;
    auto fields = edit_lock::inputsOf(*panel);
    if (fields.size() < 3) return;
    fields.resize(3);
    const bool saving = fields[0]->traits().editable;
    if (saving) {
        const std::size_t n = character_.personajeLista.size();
        if (n < 5) return;
        for (std::size_t i = 0; i < 3; ++i)
            character_.personajeLista[n - 5 + i] = edit_lock::kept(fields[i]->text);
    }
    edit_lock::setEditable(tree_, *panel, fields, "modificarDescripcion", !saving);
}

void Sheet::modificarMAtrix() {
    ui::Node* panel = tree_.find("canvasPersonajeMatrix");
    if (!panel) return;
    const auto fields = edit_lock::inputsOf(*panel);
    if (fields.empty()) return;
    const bool saving = fields[0]->traits().editable;
    if (saving) {
        if (character_.listaMatrix.size() < fields.size()) return;
        for (std::size_t i = 0; i < fields.size(); ++i)
            character_.listaMatrix[i] = edit_lock::kept(fields[i]->text);
    }
    edit_lock::setEditable(tree_, *panel, fields, "modificarMAtrix", !saving);
}

void Sheet::modificarVehiculo() {
    ui::Node* panel = tree_.find("canvasPersonajeVehicle");
    if (!panel) return;
    const auto fields = edit_lock::inputsOf(*panel);
    if (fields.empty()) return;
    const bool saving = fields[0]->traits().editable;
    if (saving) {
        // The list is rebuilt to match the section, whatever it held before.
        std::vector<std::string> kept;
        kept.reserve(fields.size());
        for (const ui::Node* field : fields)
            kept.push_back(edit_lock::kept(field->text));
        character_.listaVehiculo = std::move(kept);
    }
    edit_lock::setEditable(tree_, *panel, fields, "modificarVehiculo", !saving);
}

void Sheet::registerTextSectionHandlers(HandlerRegistrar<Sheet>& r) {
    r.none("modificarPersonalData", &Sheet::modificarPersonalData);
    r.none("modificarDescripcion", &Sheet::modificarDescripcion);
    r.none("modificarMAtrix", &Sheet::modificarMAtrix);
    r.none("modificarVehiculo", &Sheet::modificarVehiculo);
}
