#pragma once
// A figure and its floor measured in turns by one benchmark: one run of each per iteration, the
// order swapped every iteration, so that whatever drifts on the machine while it runs (another
// process, the disk's cache, the processor's clock) falls on both alike. The benchmark reports
// the median of each as the counters "figure_ns" and "floor_ns", which an interleaved goal
// (goals.h) compares.

#include <benchmark/benchmark.h>

#include <functional>
#include <optional>

namespace bench {

// One run: its wall time in seconds, or nullopt when it failed.
using TimedRun = std::function<std::optional<double>()>;

void runInterleaved(benchmark::State& state, const TimedRun& figure, const TimedRun& floor);

} // namespace bench
