// The wizard's panels bound from their table, and what every step shares: checking that a step
// is on screen and moving from one step to another.
#include <utility>

#include "Scripts/GameManager.h"
#include "Scripts/creation/wizard_steps.h"
#include "Scripts/handler_registration.h"

namespace {

// The field of each row of the wizard's panel table, in the table's order.
constexpr std::array<ui::Node * GameManager::*, creation::kWizardPanels.size()> kPanelFields{
    &GameManager::canvasDefineRole2,      &GameManager::canvasCrearHistoria,
    &GameManager::canvasPrioridades,      &GameManager::canvasResume,
    &GameManager::canvasCrearSkill,       &GameManager::canvasCrearSpell,
    &GameManager::canvasCualidades,       &GameManager::canvasCrearCosteAdv,
    &GameManager::canvasCrearGear,        &GameManager::canvasCrearContacto,
    &GameManager::canvasCrearAtri2,       &GameManager::canvasCualidades2,
    &GameManager::canvasCrearSpell2,      &GameManager::canvasCrearSkill2,
    &GameManager::canvasCrearGearRange,   &GameManager::canvasCrearGearMelee,
    &GameManager::canvasCrearGearArmor,   &GameManager::canvasCrearGearAugmentations,
    &GameManager::canvasCrearGearVehicle, &GameManager::canvasCrearGearOthers,
};

} // namespace

void GameManager::bindWizard(std::vector<std::string>& missing) {
    wizardPanels_.clear();
    for (std::size_t i = 0; i < creation::kWizardPanels.size(); ++i) {
        const std::string name(creation::kWizardPanels[i].panel);
        ui::Node*& field = this->*kPanelFields[i];
        field = tree_.find(name);
        if (field)
            wizardPanels_.push_back(field);
        else
            missing.push_back(name);
    }
    bindField(spell, "spell", missing);
    bindField(padreSpell2, "padreSpell2", missing);
    bindField(padreCom, "padreCom", missing);
    bindGearSteps(missing);
}

bool GameManager::stepShown(const ui::Node* step) const {
    return step && ui::Tree::onScreen(*step);
}

void GameManager::switchStep(ui::Node* from, ui::Node* to) {
    show(from, false);
    show(to, true);
}
