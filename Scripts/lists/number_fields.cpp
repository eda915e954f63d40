#include "Scripts/lists/number_fields.h"

namespace lists {

namespace {
using refusals::Field;
using refusals::kWhole;

// Input k of the editor edits field k of the record (the augmentation's editor skips its
// attribute name: input 1 is its bonus).
constexpr Field kSkill[] = {{1, kWhole}, {2, kPool}};
constexpr Field kRanged[] = {{3, kPool}, {4, kPool}, {5, kPool}, {6, kPool}};
constexpr Field kMelee[] = {{2, kPool}, {3, kPool}};
constexpr Field kBonus[] = {{1, kWhole}};
constexpr Field kSpell[] = {{2, kPool}, {3, kPool}, {4, kPool}, {5, kPool}};
constexpr refusals::Rule kRating{false, 0, kWizardRating};
constexpr Field kWizardSkill[] = {{1, kRating}, {2, kPool}};
constexpr Field kWizardArmorValue[] = {{1, {false, 0, kWizardArmor}}};
constexpr Field kWizardBonusValue[] = {{1, {false, -kWizardBonus, kWizardBonus}}};
constexpr Field kQuickRoll[] = {{1, kWhole}, {2, kWhole}, {3, kWhole}, {4, kWhole}};
} // namespace

std::span<const Field> numberFields(ListId id, bool wizard) {
    if (wizard && id == ListId::Skills) return kWizardSkill;
    if (wizard && id == ListId::Armor) return kWizardArmorValue;
    if (wizard && (id == ListId::Augmentations || id == ListId::OtherGear))
        return kWizardBonusValue;
    switch (id) {
    case ListId::Skills:
        return kSkill;
    case ListId::Ranged:
        return kRanged;
    case ListId::Melee:
        return kMelee;
    case ListId::Armor:
    case ListId::Augmentations:
    case ListId::OtherGear:
        return kBonus;
    case ListId::Spells:
        return kSpell;
    case ListId::QuickRolls:
        return kQuickRoll;
    case ListId::Qualities:
    case ListId::Contacts:
        break;
    }
    return {};
}

} // namespace lists
