#pragma once
// The creation wizard's panels, one row each: the steps in the order the wizard walks them, then
// the karma step's tabs and the gear step's category sub-panels. A step names its next and back
// handlers, a tab the handler that opens it; everything that needs to know the steps (binding
// the panels, the reset that hides them, the Back key, the font refit, the handlers of the karma
// and gear tabs) reads this table.

#include <array>
#include <cstddef>
#include <string_view>

namespace creation {

enum class PanelRole : unsigned char {
    Step,     // one step of the wizard: exactly one is shown at a time inside the frame
    KarmaTab, // a tab of the karma step
    GearTab,  // a category sub-panel of the gear step
};

struct WizardPanel {
    std::string_view panel;
    PanelRole role;
    std::string_view next; // the step's next and back handlers; empty for a tab
    std::string_view back;
    std::string_view open = {}; // a tab's handler that opens it
};

inline constexpr std::array<WizardPanel, 20> kWizardPanels{{
    {"canvasDefineRole2", PanelRole::Step, "siguienteDefinirRole", "atrasRole"},
    {"canvasCrearHistoria", PanelRole::Step, "siguienteCrearHistoria", "atrasCrearHistoria"},
    {"canvasPrioridades", PanelRole::Step, "siguienteSeleccionarPrioridades",
     "atrasSeleccionarPrioridades"},
    {"canvasResume", PanelRole::Step, "siguienteAtributos", "atrasAtributos"},
    {"canvasCrearSkill", PanelRole::Step, "siguienteSkill", "atrasSkill"},
    {"canvasCrearSpell", PanelRole::Step, "siguienteSpell", "atrasSpell"},
    {"canvasCualidades", PanelRole::Step, "siguienteCualidades", "atrasCualidades"},
    {"canvasCrearCosteAdv", PanelRole::Step, "siguienteKarma", "atrasKarma"},
    {"canvasCrearGear", PanelRole::Step, "siguienteGear", "atrasGear"},
    {"canvasCrearContacto", PanelRole::Step, "siguienteContactos", "atrasContacto"},
    {"canvasCrearAtri2", PanelRole::KarmaTab, {}, {}, "abrirAtributos2"},
    {"canvasCualidades2", PanelRole::KarmaTab, {}, {}, "abrirCualidades2"},
    {"canvasCrearSpell2", PanelRole::KarmaTab, {}, {}, "abrirSpells2"},
    {"canvasCrearSkill2", PanelRole::KarmaTab, {}, {}, "abrirSkill2"},
    {"canvasCrearGearRange", PanelRole::GearTab, {}, {}, "abrirGearRange"},
    {"canvasCrearGearMelee", PanelRole::GearTab, {}, {}, "abrirGearMelee"},
    {"canvasCrearGearArmor", PanelRole::GearTab, {}, {}, "abrirGearArmor"},
    {"canvasCrearGearAugmentations", PanelRole::GearTab, {}, {}, "abrirGearAugmentations"},
    {"canvasCrearGearVehicle", PanelRole::GearTab, {}, {}, "abrirGearVehicle"},
    {"canvasCrearGearOthers", PanelRole::GearTab, {}, {}, "abrirGearOthers"},
}};

// The step whose back handler the Back key delivers: the row of `panel`, or nullptr.
constexpr const WizardPanel* findPanel(std::string_view panel) {
    for (const WizardPanel& p : kWizardPanels)
        if (p.panel == panel) return &p;
    return nullptr;
}

} // namespace creation
