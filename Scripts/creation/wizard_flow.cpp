// The wizard's entrance (the name overlay's Create button), the reset that gives every new
// character a clean wizard, and the role and history steps.
#include <algorithm>
#include <system_error>

#include "Scripts/creation/attribute_rules.h"
#include "Scripts/creation/guide_texts.h"
#include "Scripts/creation/wizard.h"
#include "Scripts/handler_registration.h"
#include "Scripts/lists/item_lists.h"
#include "Scripts/lists/lists.h"
#include "Scripts/sheet/sheet.h"
#include "text/lines.h"
#include "ui/widgets.h"

namespace {

void emptyInputs(ui::Tree& tree, ui::Node* panel) {
    if (panel)
        ui::forEachOfKind(*panel, ui::Kind::Input, [&](ui::Node& n) { tree.setText(n, ""); });
}

// The texts of a panel's input fields in widget order, each kept on one line.
std::vector<std::string> inputTexts(ui::Node* panel) {
    std::vector<std::string> out;
    if (panel)
        ui::forEachOfKind(*panel, ui::Kind::Input,
                          [&](ui::Node& n) { out.push_back(plaintext::asSingleLine(n.text)); });
    return out;
}

} // namespace

void Wizard::crearPersonaje() {
    if (!stepShown(nameOverlay_)) return;
    const ui::Node* field = ui::inputOf(nameOverlay_, 0);
    if (!field) return;
    const std::string name = field->text;
    // A name must make a file of its own: one that is not the roster's nor the settings', nor
    // already a character's, listed or not.
    const auto file = session_.characterFile(name);
    // A file that cannot be looked at counts as there; a data directory that is missing (or
    // is no directory) holds none.
    std::error_code ec;
    const bool fileThere =
        file && std::filesystem::exists(std::filesystem::symlink_status(*file, ec));
    const bool unknown =
        ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory;
    // Refused with why: a name of blanks alone would make a blank card on the roster.
    auto why = creation::nameRefusal(name, fileThere || shell_.listed(name));
    if (!why && unknown) why = "A file of that name is there but cannot be looked at";
    if (!why && !file) why = "A name cannot be a file of its own";
    if (why) {
        session_.messages.show("The name is invalid", *why);
        return;
    }
    shell_.addToRoster(name);

    // Nothing of a character opened before comes into the new one.
    session_.nombreArchivo = name;
    character_.personajeLista = {};
    for (const lists::ListDescriptor& list : lists::kLists)
        character_.*list.records = {};
    character_.listaVehiculo = {};
    character_.listaMatrix = {};

    limpiarCrear();
    sheet_.limpiarPersonaje();

    session_.show(nameOverlay_, false);
    session_.show(mainMenu_, false);
    session_.show(canvasCrearPersonaje2, true);
    for (ui::Node* panel : wizardPanels_)
        session_.show(panel, false);
    session_.show(canvasDefineRole2, true);
    startDraft();
}

void Wizard::limpiarCrear() {
    // Every widget is reached whether or not its panel is shown; nothing here fires a binding,
    // so switching the qualities off charges and refunds nothing.
    for (int k = 0; k < 2; ++k)
        if (ui::Node* role = ui::inputOf(canvasDefineRole2, k)) tree_.setText(*role, "");
    emptyInputs(tree_, canvasCrearHistoria);
    for (int r = 0; r < 5; ++r)
        if (ui::Node* row = ui::dropdownOf(canvasPrioridades, r)) tree_.setValue(*row, 0);
    for (int d = 0; d < 2; ++d)
        if (ui::Node* choice = ui::dropdownOf(canvasResume, d)) tree_.setValue(*choice, 0);
    for (std::size_t i = 0; i < creation::kAttributes; ++i)
        if (ui::Node* value = ui::labelOf(canvasResume, creation::valueLabel(i)))
            tree_.setText(*value, "1");
    tree_.removeTagged("Skill");
    tree_.removeTagged("Spell");
    for (ui::Node* panel : {canvasCualidades, canvasCualidades2})
        if (panel)
            ui::forEachOfKind(*panel, ui::Kind::Toggle,
                              [&](ui::Node& t) { tree_.setOn(t, false); });
    emptyInputs(tree_, canvasCrearGearVehicle);
    for (const char* tag : {"Ranged", "Melee", "Armor", "Aumentos", "OtherGear", "Contacto"})
        tree_.removeTagged(tag);
    for (ui::Node* panel : wizardPanels_)
        session_.show(panel, false);

    // The containers emptied above take no room; the steps' hints say nothing of the character
    // before.
    using lists::ListId;
    for (ListId list : {ListId::Skills, ListId::Spells, ListId::Ranged, ListId::Melee,
                        ListId::Armor, ListId::Augmentations, ListId::OtherGear, ListId::Contacts})
        for (ui::Node* container : lists_.listLayout(list).wizardContainers)
            if (container) tree_.setHeight(*container, 0);
    for (ui::Node* step : {canvasPrioridades, canvasResume})
        if (ui::Node* hint = ui::labelOf(step, creation::kHintLabel)) tree_.setText(*hint, "");
    // No wound of the character before counts against the new one's rolls.
    sheet_.clearMonitors();

    resetSpendingSteps();
    resetGearSteps();
}

void Wizard::atrasRole() {
    if (!stepShown(canvasDefineRole2)) return;
    session_.show(canvasDefineRole2, false);
    session_.show(canvasCrearPersonaje2, false);
    session_.show(mainMenu_, true);
    // The abandoned name leaves no trace: not in the roster, and no longer the one in hand.
    shell_.removeFromRoster(session_.nombreArchivo);
    session_.nombreArchivo.clear();
    endDraft();
}

void Wizard::siguienteDefinirRole() {
    if (!stepShown(canvasDefineRole2)) return;
    const ui::Node* roleConcept = ui::inputOf(canvasDefineRole2, 0);
    const ui::Node* words = ui::inputOf(canvasDefineRole2, 1);
    if (!roleConcept || !words) return;
    // The role's two texts are the list's first entries, whatever came before; a line break
    // typed into either becomes a blank, as the file keeps one value a line.
    character_.personajeLista = {plaintext::asSingleLine(roleConcept->text),
                                 plaintext::asSingleLine(words->text)};
    switchStep(canvasDefineRole2, canvasCrearHistoria);
}

void Wizard::atrasCrearHistoria() {
    if (!stepShown(canvasCrearHistoria)) return;
    character_.personajeLista = {};
    switchStep(canvasCrearHistoria, canvasDefineRole2);
}

void Wizard::siguienteCrearHistoria() {
    if (!stepShown(canvasCrearHistoria)) return;
    if (character_.personajeLista.size() < 2) return;
    // The history follows the two role texts, once, however often the step is left.
    character_.personajeLista.resize(2);
    for (std::string& text : inputTexts(canvasCrearHistoria))
        character_.personajeLista.push_back(std::move(text));
    switchStep(canvasCrearHistoria, canvasPrioridades);
}

void Wizard::clearWizardEntries(lists::ListId list) {
    const std::string tag(lists::descriptor(list).tag);
    for (ui::Node* container : lists_.listLayout(list).wizardContainers) {
        if (!container) continue;
        for (std::size_t i = container->children.size(); i-- > 0;)
            if (container->children[i]->tag == tag) tree_.remove(*container->children[i]);
        // Each entry left takes its slot of 100 layout units.
        tree_.setHeight(*container, 100.0 * static_cast<double>(container->children.size()));
    }
}

void Wizard::registerWizardFlowHandlers(HandlerRegistrar<Wizard>& r) {
    r.none("crearPersonaje", &Wizard::crearPersonaje);
    r.none("atrasRole", &Wizard::atrasRole);
    r.none("siguienteDefinirRole", &Wizard::siguienteDefinirRole);
    r.none("atrasCrearHistoria", &Wizard::atrasCrearHistoria);
    r.none("siguienteCrearHistoria", &Wizard::siguienteCrearHistoria);
}
