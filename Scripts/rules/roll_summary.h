#pragma once
// A roll in one sentence, as a screen reader speaks it when the dice panel shows the roll:
// "Rolled 12 dice: 4 hits, 1 one"; the re-rolled sixes follow when the kind re-rolls them.

#include <cstdint>
#include <string>

#include "Scripts/rules/dice_pool.h"

namespace dice {

std::string rollSummary(RollKind kind, std::int64_t pool, const Roll& roll);

} // namespace dice
