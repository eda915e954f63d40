/*
 * Builds the sentence for a roll from its counts, giving each number a singular or plural noun.
 */
#include "Scripts/rules/roll_summary.h"

namespace dice {

namespace {
std::string counted(std::int64_t n, const char* one, const char* many) {
    // Only 1 takes the singular, so none reads as "0 hits".
    return std::to_string(n) + " " + (n == 1 ? one : many);
}
} // namespace

std::string rollSummary(RollKind kind, std::int64_t pool, const Roll& roll) {
    std::string text = "Rolled " + counted(pool, "die", "dice") + ": " +
                       counted(roll.hits, "hit", "hits") + ", " + counted(roll.ones, "one", "ones");
    // Any other kind names its re-rolls, even when there were 0.
    if (kind != RollKind::Plain) text += ", " + counted(roll.rerolls, "re-roll", "re-rolls");
    return text;
}

} // namespace dice
