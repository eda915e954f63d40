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

// Each list's number fields on the sheet, and in the wizard, which bounds its skills' rating
// and its armor's and gear's bonus; the qualities and the contacts have none.
struct ListFields {
    ListId id;
    std::span<const Field> sheet;
    std::span<const Field> wizard;
};
constexpr ListFields kListFields[] = {
    {ListId::Skills, kSkill, kWizardSkill},
    {ListId::Ranged, kRanged, kRanged},
    {ListId::Melee, kMelee, kMelee},
    {ListId::Armor, kBonus, kWizardArmorValue},
    {ListId::Augmentations, kBonus, kWizardBonusValue},
    {ListId::OtherGear, kBonus, kWizardBonusValue},
    {ListId::Spells, kSpell, kSpell},
    {ListId::QuickRolls, kQuickRoll, kQuickRoll},
};
} // namespace

std::span<const Field> numberFields(ListId id, bool wizard) {
    for (const ListFields& row : kListFields)
        if (row.id == id) return wizard ? row.wizard : row.sheet;
    return {};
}

} // namespace lists
