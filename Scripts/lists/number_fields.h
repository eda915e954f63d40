#pragma once
// The fields of each list's editor that are read as whole numbers, with what each takes: a
// rating or a bonus any whole number, a dice pool at most what the roller throws. The layout
// marks the same fields with the style word "number" (a number keypad); a test checks that the
// two agree.

#include <span>

#include "Scripts/lists/item_lists.h"
#include "Scripts/rules/dice_pool.h"
#include "Scripts/rules/field_refusals.h"

namespace lists {

inline constexpr refusals::Rule kPool{false, {}, dice::kMaxPool};

// The number fields of a list's editor on the sheet, or (`wizard`) while the entry is shown on a
// wizard step, where a new character's numbers keep to what creation allows: a skill rating
// from 0 to kWizardRating, an armor value from 0 to kWizardArmor, an attribute bonus within
// kWizardBonus either way.
inline constexpr std::int64_t kWizardRating = 12;
inline constexpr std::int64_t kWizardArmor = 24;
inline constexpr std::int64_t kWizardBonus = 6;
std::span<const refusals::Field> numberFields(ListId id, bool wizard = false);

} // namespace lists
