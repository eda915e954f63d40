// Start-up to the first painted main menu in the window, with no name and with 10,000 names in
// the roster, beside the floor of building the same layout and reading the same roster file.
// Destroying the app afterwards is no part of start-up and is not timed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <memory>

#include "app/app_context.h"
#include "bench/common/bench_dir.h"
#include "bench/common/goals.h"
#include "bench/common/window_app.h"
#include "storage/roster_file.h"
#include "ui/qt/window.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A data directory whose roster holds that many names, with a settings file.
std::unique_ptr<bench::BenchDir> rosterDir(int names) {
    auto dir = std::make_unique<bench::BenchDir>("roster-" + std::to_string(names));
    std::ofstream roster(*dir / "personajes.data", std::ios::binary | std::ios::trunc);
    for (int i = 0; i < names; ++i)
        roster << "Character number " << i << "\n";
    std::ofstream(*dir / "info.data", std::ios::binary | std::ios::trunc) << "x\n1\n2\n";
    return dir;
}

// One run of the app's pieces; the device outlives the app that points to it.
struct Run {
    ui::Device device;
    AppContext app;
};

// The app as it starts: the layout built and bound, the window made and shown, the start-up
// handler run (the roster read and its buttons made, the settings applied), then the main menu
// painted once.
void BM_StartUpToFirstPaintedMenu(benchmark::State& state) {
    const auto dir = rosterDir(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const auto start = Clock::now();
        auto run = std::make_unique<Run>();
        const bool built = buildApp(run->app, *dir / "", run->device).empty();
        auto window = std::make_unique<ui::qt::Window>(run->app.tree, *run->app.dispatcher,
                                                       run->app.platform);
        window->show();
        if (built) run->app.controller->start();
        window->sync();
        const bool painted = !window->snapshot().isNull();
        const double elapsed = secondsSince(start);
        const ui::Node* menu = run->app.tree.find("canvasMenuPrincipal");
        // The roster was read whole: its last name has its button.
        const int names = static_cast<int>(state.range(0));
        const bool shown = menu && ui::Tree::onScreen(*menu) &&
                           (names == 0 || run->app.tree.find("Per" + std::to_string(names - 1)));
        window.reset();
        bench::settle();
        run.reset();
        if (!built || !painted || !shown) {
            state.SkipWithError("the main menu was not built, shown and painted");
            break;
        }
        state.SetIterationTime(elapsed);
    }
}

// Floor: building the same layout (loading and binding it, as start-up does) and reading the
// same roster file into names.
void BM_StartUpFloor_BuildLayoutAndReadRoster(benchmark::State& state) {
    const auto dir = rosterDir(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const auto start = Clock::now();
        auto run = std::make_unique<Run>();
        const bool built = buildApp(run->app, *dir / "", run->device).empty();
        const auto names = storage::readRoster(*dir / "personajes.data");
        const double elapsed = secondsSince(start);
        benchmark::DoNotOptimize(names);
        run.reset();
        if (!built || !names || names->size() != static_cast<std::size_t>(state.range(0))) {
            state.SkipWithError("the layout or the roster could not be read");
            break;
        }
        state.SetIterationTime(elapsed);
    }
}

BENCHMARK(BM_StartUpToFirstPaintedMenu)
    ->Arg(0)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUpFloor_BuildLayoutAndReadRoster)
    ->Arg(0)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

using bench::Goal;
const bool goals = bench::addGoal("Start-up to the painted main menu, 0 names",
                                  Goal::Kind::TimeRatio, "BM_StartUpToFirstPaintedMenu/0",
                                  "BM_StartUpFloor_BuildLayoutAndReadRoster/0", 2.0) &&
                   bench::addGoal("Start-up to the painted main menu, 10,000 names",
                                  Goal::Kind::TimeRatio, "BM_StartUpToFirstPaintedMenu/10000",
                                  "BM_StartUpFloor_BuildLayoutAndReadRoster/10000", 2.0);

} // namespace
