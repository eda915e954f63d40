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
#include "storage/general_data.h"

namespace {

using Texts = std::vector<ui::Node*>;

// Where each section keeps its texts in the character's data; false (nothing kept) where the
// data has no room for every one of them.
bool keepPersonalData(storage::CharacterFile& character, const Texts& fields) {
    // The last five entries (description and condition) follow the personal data; a list too
    // short to hold both would have them overwritten.
    if (character.personajeLista.size() < fields.size() + 5) return false;
    for (std::size_t i = 0; i < fields.size(); ++i)
        character.personajeLista[i] = edit_lock::kept(fields[i]->text);
    return true;
}

bool keepDescription(storage::CharacterFile& character, const Texts& fields) {
    const std::size_t n = character.personajeLista.size();
    if (n < 5) return false;
    for (std::size_t i = 0; i < 3; ++i)
        character.personajeLista[n - 5 + i] = edit_lock::kept(fields[i]->text);
    return true;
}

bool keepMatrix(storage::CharacterFile& character, const Texts& fields) {
    if (character.listaMatrix.size() < fields.size()) return false;
    for (std::size_t i = 0; i < fields.size(); ++i)
        character.listaMatrix[i] = edit_lock::kept(fields[i]->text);
    return true;
}

bool keepVehicle(storage::CharacterFile& character, const Texts& fields) {
    // The list is rebuilt to match the section, whatever it held before.
    std::vector<std::string> kept;
    kept.reserve(fields.size());
    for (const ui::Node* field : fields)
        kept.push_back(edit_lock::kept(field->text));
    character.listaVehiculo = std::move(kept);
    return true;
}

struct TextSection {
    const char* panel;
    // The lock's handler, whose button says what a press does next.
    const char* handler;
    // The lock covers the first `fields` inputs of the panel (and needs that many), or every
    // input when 0.
    std::size_t fields;
    bool (*keep)(storage::CharacterFile&, const Texts&);
};

constexpr TextSection kPersonalData{"canvasPersonajePerData", "modificarPersonalData", 0,
                                    keepPersonalData};
constexpr TextSection kDescription{"canvasPersonajeDescrip", "modificarDescripcion", 3,
                                   keepDescription};
constexpr TextSection kMatrix{"canvasPersonajeMatrix", "modificarMAtrix", 0, keepMatrix};
constexpr TextSection kVehicle{"canvasPersonajeVehicle", "modificarVehiculo", 0, keepVehicle};

// A press on a section's lock: editable fields keep their texts and turn read-only, read-only
// ones turn editable.
void pressLock(ui::Tree& tree, storage::CharacterFile& character, const TextSection& section) {
    ui::Node* panel = tree.find(section.panel);
    if (!panel) return;
    auto fields = edit_lock::inputsOf(*panel);
    if (fields.empty() || fields.size() < section.fields) return;
    if (section.fields > 0) fields.resize(section.fields);
    const bool saving = fields[0]->traits().editable;
    if (saving && !section.keep(character, fields)) return;
    edit_lock::setEditable(tree, *panel, fields, section.handler, !saving);
}

} // namespace

void Sheet::modificarPersonalData() {
    // The cash is the ledger's balance: a change by hand is recorded.
    const std::string cash = storage::generalText(character_, storage::GeneralEntry::Cash);
    pressLock(tree_, character_, kPersonalData);
    ledger_.changedByHand(LedgerServices::ByHand::Cash, 0, cash,
                          storage::generalText(character_, storage::GeneralEntry::Cash));
}

void Sheet::modificarDescripcion() {
    pressLock(tree_, character_, kDescription);
}

void Sheet::modificarMAtrix() {
    pressLock(tree_, character_, kMatrix);
}

void Sheet::modificarVehiculo() {
    pressLock(tree_, character_, kVehicle);
}

void Sheet::registerTextSectionHandlers(HandlerRegistrar<Sheet>& r) {
    r.none("modificarPersonalData", &Sheet::modificarPersonalData);
    r.none("modificarDescripcion", &Sheet::modificarDescripcion);
    r.none("modificarMAtrix", &Sheet::modificarMAtrix);
    r.none("modificarVehiculo", &Sheet::modificarVehiculo);
}
