// The wizard's panels bound from their table, and what every step shares: checking that a step
// is on screen and moving from one step to another.
#include <utility>

#include "Scripts/creation/wizard.h"
#include "Scripts/creation/wizard_steps.h"
#include "Scripts/handler_registration.h"
#include "Scripts/lists/lists.h"
#include "Scripts/sheet/sheet.h"

// The field of each row of the wizard's panel table, in the table's order.
ui::Node* Wizard::*Wizard::panelField(std::size_t row) {
    // Rows pair with fields by position alone: row 0 gives canvasDefineRole2, row 4
    // canvasCrearSkill. A row added to or moved in kWizardPanels needs the same change here. Too
    // many fields fail to compile, but too few leave null member pointers at the end, and a wrong
    // order binds panels to the wrong fields.
    static constexpr std::array<ui::Node * Wizard::*, creation::kWizardPanels.size()> fields{
        &Wizard::canvasDefineRole2,      &Wizard::canvasCrearHistoria,
        &Wizard::canvasPrioridades,      &Wizard::canvasResume,
        &Wizard::canvasCrearSkill,       &Wizard::canvasCrearSpell,
        &Wizard::canvasCualidades,       &Wizard::canvasCrearCosteAdv,
        &Wizard::canvasCrearGear,        &Wizard::canvasCrearContacto,
        &Wizard::canvasCrearAtri2,       &Wizard::canvasCualidades2,
        &Wizard::canvasCrearSpell2,      &Wizard::canvasCrearSkill2,
        &Wizard::canvasCrearGearRange,   &Wizard::canvasCrearGearMelee,
        &Wizard::canvasCrearGearArmor,   &Wizard::canvasCrearGearAugmentations,
        &Wizard::canvasCrearGearVehicle, &Wizard::canvasCrearGearOthers,
    };
    // The row is not range-checked; callers keep it below kWizardPanels.size().
    return fields[row];
}

// Reads the fields at the time of the call, so tabs come in table order and one that bind did not
// find comes as null.
std::vector<ui::Node*> Wizard::gearTabs() const {
    std::vector<ui::Node*> tabs;
    for (std::size_t row = 0; row < creation::kWizardPanels.size(); ++row)
        if (creation::kWizardPanels[row].role == creation::PanelRole::GearTab)
            tabs.push_back(this->*panelField(row));
    return tabs;
}

Wizard::Wizard(Session& session, ItemLists& lists, Sheet& sheet, ShellServices& shell)
    : SessionParts(session), lists_(lists), sheet_(sheet), shell_(shell) {}

Wizard::~Wizard() = default;

void Wizard::registerHandlers() {
    registerHandlerGroups(
        *this, session_.handlers, &Wizard::registerWizardFlowHandlers,
        &Wizard::registerPriorityHandlers, &Wizard::registerAttributeAllocationHandlers,
        &Wizard::registerSkillAllocationHandlers, &Wizard::registerSpellsQualitiesHandlers,
        &Wizard::registerKarmaStageHandlers, &Wizard::registerGearContactsHandlers,
        &Wizard::registerGuideHandlers);
}

// Names that are not found are added to missing and binding goes on, so one call gathers them
// together.
void Wizard::bind(std::vector<std::string>& missing) {
    session_.bind(nameOverlay_, "canvasCrearPersonaje", missing);
    session_.bind(mainMenu_, "canvasMenuPrincipal", missing);
    session_.bind(canvasCrearPersonaje2, "canvasCrearPersonaje2", missing);
    // Emptied first, so binding again does not list a panel twice.
    wizardPanels_.clear();
    for (std::size_t i = 0; i < creation::kWizardPanels.size(); ++i) {
        const std::string name(creation::kWizardPanels[i].panel);
        // A reference to the member itself, so the assignment below sets the named field.
        ui::Node*& field = this->*panelField(i);
        field = tree_.find(name);
        // Only panels that were found enter wizardPanels_, which lets the loops over it skip null
        // checks; the field of a missing one stays null.
        if (field)
            wizardPanels_.push_back(field);
        else
            missing.push_back(name);
    }
    session_.bind(spell, "spell", missing);
    session_.bind(padreSpell2, "padreSpell2", missing);
    session_.bind(padreCom, "padreCom", missing);
    bindGearSteps(missing);
    bindCounterNames();
    bindGuide(missing);
}

bool Wizard::onScreen() const {
    return canvasCrearPersonaje2 && ui::Tree::onScreen(*canvasCrearPersonaje2);
}

// Takes one step back from the innermost panel on screen, and does nothing when none is shown.
void Wizard::stepBack() {
    // Tabs first: the karma step's lie inside it, so their step is on screen with them.
    for (bool tabs : {true, false})
        for (const creation::WizardPanel& row : creation::kWizardPanels) {
            // The first pass skips the Step rows, the second skips the tabs.
            if ((row.role != creation::PanelRole::Step) != tabs) continue;
            if (!stepShown(tree_.find(row.panel))) continue;
            if (row.panel == "canvasDefineRole2")
                abandonarCreacion(); // the character would be discarded: asked first
            else if (row.role == creation::PanelRole::Step)
                session_.handlers.deliver(row.back, {});
            else if (row.role == creation::PanelRole::KarmaTab)
                openKarmaTab(nullptr); // the step with no tab open, as it is entered
            else
                closeGearTab();
            // One panel per call: going on after closing a tab would reach the step around it in
            // the second pass and leave that too.
            return;
        }
}

// A null step counts as not shown, so handlers can use this as their only guard before acting.
bool Wizard::stepShown(const ui::Node* step) const {
    return step && ui::Tree::onScreen(*step);
}

void Wizard::switchStep(ui::Node* from, ui::Node* to) {
    session_.show(from, false);
    session_.show(to, true);
}
