/*
 * Maps a kept roll's kind to its display words, one case for each kind it knows.
 */
#include "Scripts/rules/roll_kind_words.h"

namespace dice {

std::string rollKindWords(storage::RollKind kind) {
    switch (kind) {
    case storage::RollKind::Plain:
        return "plain";
    case storage::RollKind::Once:
        return "sixes once";
    case storage::RollKind::Chain:
        return "chain sixes";
    case storage::RollKind::Initiative:
        return "initiative";
    }
    // Reached only by a value that matches no case above, which then reads as plain.
    return "plain";
}

} // namespace dice
