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

std::span<const refusals::Field> numberFields(ListId id);

} // namespace lists
