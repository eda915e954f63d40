/*
 * Maps counters to button arguments and label positions, and arguments back to counters, by linear
 * steps within the blocks of kCounterBlocks.
 */
#include "Scripts/creation/skill_counters.h"

namespace creation {

namespace {
const CounterBlock* blockOfCounter(int k) {
    for (const CounterBlock& b : kCounterBlocks)
        if (k >= b.firstCounter && k < b.firstCounter + b.count) return &b;
    return nullptr;
}
} // namespace

std::optional<int> counterArgument(int k) {
    const CounterBlock* b = blockOfCounter(k);
    if (!b) return std::nullopt;
    return b->firstArgument + b->stride * (k - b->firstCounter);
}

std::optional<int> counterOfArgument(int y) {
    for (const CounterBlock& b : kCounterBlocks) {
        const int offset = y - b.firstArgument;
        // The count bound keeps blocks apart: 392 is 76 strides past 12, beyond the first block's
        // 70, so it resolves to counter 73.
        if (offset >= 0 && offset % b.stride == 0 && offset / b.stride < b.count)
            return b.firstCounter + offset / b.stride;
    }
    return std::nullopt;
}

int counterValueLabel(int k, SkillPanel panel) {
    const CounterBlock* b = blockOfCounter(k);
    if (!b) return -1;
    // Counter 70 gives 371, hence label 373 on the step and 369 on the karma tab.
    const int y = b->firstArgument + b->stride * (k - b->firstCounter);
    return y + (panel == SkillPanel::Step ? b->stepLabel : b->karmaLabel);
}

} // namespace creation
