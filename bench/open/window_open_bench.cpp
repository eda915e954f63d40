// Opening the large character (1,000 records in every list) in the window, from the main menu,
// up to the first painted sheet, beside the same open headless in the same run: what the window
// adds must fit in one frame.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/common/goals.h"
#include "bench/common/large_character.h"
#include "bench/common/window_app.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_OpenInWindowToFirstPaint(benchmark::State& state) {
    bench::WindowWithCharacter app("open-window", "Big", bench::largeCharacter());
    for (auto _ : state) {
        const auto start = Clock::now();
        const bool opened = app.open();
        app.paint();
        const double open = secondsSince(start);
        bench::settle();
        const bool left = app.leave();
        app.paint();
        bench::settle();
        if (!opened || !left || !app.painted) {
            state.SkipWithError("the sheet was not opened, painted and left");
            break;
        }
        state.SetIterationTime(open);
    }
}

// The same open from the main menu, headless: the tree alone, without widgets.
void BM_OpenHeadless(benchmark::State& state) {
    bench::AppWithCharacter app("open-headless", "Big", bench::largeCharacter());
    app.start();
    for (auto _ : state) {
        const auto start = Clock::now();
        const bool opened = app.open();
        const double open = secondsSince(start);
        if (!opened || !app.leave()) {
            state.SkipWithError("the sheet was not opened and left");
            break;
        }
        state.SetIterationTime(open);
    }
}

BENCHMARK(BM_OpenInWindowToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenHeadless)->UseManualTime()->Unit(benchmark::kMillisecond);

const bool goals =
    bench::addGoal("Open in the window to the first painted sheet", bench::Goal::Kind::TimeOver,
                   "BM_OpenInWindowToFirstPaint", "BM_OpenHeadless", bench::kOneFrameNs);

} // namespace
