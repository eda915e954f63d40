#pragma once
// The words a kept roll's kind is shown in, on the roll history and on the printed sheet alike.

#include <string>

#include "storage/roll_history_file.h"

namespace dice {

// "plain", "sixes once", "chain sixes" or "initiative".
std::string rollKindWords(storage::RollKind kind);

} // namespace dice
