#pragma once
// The 88 skill counters of the two skill panels: the argument y that counter k's buttons send,
// and the position of its value label on the skill allocation step and on the karma step's
// skills tab. The counters come in three blocks whose rows are 5, 7 and 6 labels long.

#include <array>
#include <optional>

namespace creation {

inline constexpr int kSkillCounterCount = 88;

struct CounterBlock {
    int firstCounter;
    int count;
    int firstArgument; // y of the block's first counter
    int stride;        // y grows by this per counter
    int stepLabel;     // value label = y + stepLabel on the skill allocation step
    int karmaLabel;    // value label = y + karmaLabel on the karma skills tab
};

inline constexpr std::array<CounterBlock, 3> kCounterBlocks{{
    {0, 70, 12, 5, 1, -3},
    {70, 14, 371, 7, 2, -2},
    {84, 4, 477, 6, 3, -1},
}};

// The argument of counter k (0..87), or nullopt for any other k.
std::optional<int> counterArgument(int k);
// The counter that argument y addresses; nullopt when y addresses none.
std::optional<int> counterOfArgument(int y);

enum class SkillPanel { Step, KarmaTab };
// The position of counter k's value label on a skill panel (k must be 0..87).
int counterValueLabel(int k, SkillPanel panel);

} // namespace creation
