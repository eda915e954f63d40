/*
 * Alternates which of the two runs goes first, keeps the times of each pair in which both
 * succeeded, and reduces them to medians after the loop. A failed run ends the loop with an error.
 */
#include "bench/common/interleaved.h"

#include <algorithm>
#include <vector>

namespace bench {

namespace {

double median(std::vector<double> samples) {
    if (samples.empty()) return 0;
    const auto middle = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
    std::nth_element(samples.begin(), middle, samples.end());
    if (samples.size() % 2 == 1) return *middle;
    // With an even count, the lower middle value is the largest of those nth_element left before
    // middle: {4, 1, 3, 2} gives (3 + 2) / 2 = 2.5.
    return (*middle + *std::max_element(samples.begin(), middle)) / 2;
}

} // namespace

void runInterleaved(benchmark::State& state, const TimedRun& figure, const TimedRun& floor) {
    std::vector<double> figures, floors;
    bool figureFirst = true;
    for (auto _ : state) {
        std::optional<double> a, b;
        if (figureFirst) {
            a = figure();
            b = a ? floor() : std::nullopt;
        } else {
            b = floor();
            a = b ? figure() : std::nullopt;
        }
        figureFirst = !figureFirst;
        if (!a || !b) {
            state.SkipWithError(a ? "the floor failed" : "the figure failed");
            break;
        }
        figures.push_back(*a);
        floors.push_back(*b);
        state.SetIterationTime(*a + *b);
    }
    state.counters["figure_ns"] = median(figures) * 1e9;
    state.counters["floor_ns"] = median(floors) * 1e9;
}

} // namespace bench
