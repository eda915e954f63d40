// Start-up as a player meets it: the app started as a whole process, from its exec to the first
// frame its window paints (the main menu, with no name and with 10,000 names in the roster), in
// turns with the plainest Qt program that shows a window, one label in one window, from its exec
// to its first painted frame. Both quit once painted (the app under --quit-after-first-frame);
// what comes after the frame is not timed.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>

#include "bench/common/bench_dir.h"
#include "bench/common/child_process.h"
#include "bench/common/goals.h"
#include "bench/common/interleaved.h"

namespace {

// A data directory whose roster holds that many names, with a settings file.
std::unique_ptr<bench::BenchDir> rosterDir(int names) {
    auto dir = std::make_unique<bench::BenchDir>("roster-" + std::to_string(names));
    std::ofstream roster(*dir / "personajes.data", std::ios::binary | std::ios::trunc);
    for (int i = 0; i < names; ++i)
        roster << "Character number " << i << "\n";
    std::ofstream(*dir / "info.data", std::ios::binary | std::ios::trunc) << "x\n1\n2\n";
    return dir;
}

void BM_StartUpToFirstPaintedFrame(benchmark::State& state) {
    const auto dir = rosterDir(static_cast<int>(state.range(0)));
    const auto app = [&] {
        return bench::secondsToLine(
            POCKETSHEET_APP_PATH, {"--data-dir", (*dir / "").string(), "--quit-after-first-frame"},
            "painted");
    };
    const auto floor = [] { return bench::secondsToLine(ONE_LABEL_WINDOW_PATH, {}, "painted"); };
    // A first start writes what a later one finds (the skill-case listing); every start a
    // player makes after the first is the one measured.
    if (!app() || !floor()) {
        state.SkipWithError("the app or the one-label window did not paint");
        return;
    }
    bench::runInterleaved(state, app, floor);
}

// Twenty of each: a process's start varies by a fifth from one to the next.
BENCHMARK(BM_StartUpToFirstPaintedFrame)
    ->Arg(0)
    ->Arg(10000)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

const bool goals =
    bench::addInterleavedGoal("Start-up to the painted main menu, 0 names (beside one label)",
                              "BM_StartUpToFirstPaintedFrame/0", 1.6) &&
    bench::addInterleavedGoal("Start-up to the painted main menu, 10,000 names",
                              "BM_StartUpToFirstPaintedFrame/10000", 1.6);

} // namespace
