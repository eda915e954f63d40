// A font change and a background change, as the settings overlay's buttons run them, in the
// window up to the next painted frame: with the large character (1,000 records in every list)
// open on its skills tab, beside the same change with no character open. Each must fit in one
// frame.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/common/goals.h"
#include "bench/common/large_character.h"
#include "bench/common/window_app.h"

namespace {

using Clock = std::chrono::steady_clock;

enum class Change { Font, Background };

void change(benchmark::State& state, Change what, bool characterOpen) {
    bench::WindowWithCharacter app("appearance", "Big", bench::largeCharacter());
    if (characterOpen) {
        // The sheet on its skills list, so that the widgets of its entries exist; the character
        // stays open (its entries in the tree, its timed save running) for every change, also
        // once a font change has brought the main menu back.
        if (!app.open() || !app.deliver("abrirMenuSkillQ") || !app.deliver("abrirMenuSkill")) {
            state.SkipWithError("the character did not open");
            return;
        }
        app.paint();
        bench::settle();
    }
    const char* handler = what == Change::Font ? "cambiarTextoFuente" : "cambiarFondo";
    const int choices = what == Change::Font ? 3 : 2;
    int choice = 0;
    for (auto _ : state) {
        choice = (choice + 1) % choices;
        const auto start = Clock::now();
        const bool done = app.deliver(handler, choice);
        app.paint();
        const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        bench::settle();
        if (!done || !app.painted) {
            state.SkipWithError("the change was not made and painted");
            break;
        }
        state.SetIterationTime(elapsed);
    }
}

void BM_FontChangeWithLargeCharacterOpen(benchmark::State& state) {
    change(state, Change::Font, true);
}
void BM_FontChangeFloor_NoCharacterOpen(benchmark::State& state) {
    change(state, Change::Font, false);
}
void BM_BackgroundChangeWithLargeCharacterOpen(benchmark::State& state) {
    change(state, Change::Background, true);
}
void BM_BackgroundChangeFloor_NoCharacterOpen(benchmark::State& state) {
    change(state, Change::Background, false);
}

// Each change writes the settings file (and waits on its fsync): wall time.
BENCHMARK(BM_FontChangeWithLargeCharacterOpen)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FontChangeFloor_NoCharacterOpen)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BackgroundChangeWithLargeCharacterOpen)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BackgroundChangeFloor_NoCharacterOpen)->UseManualTime()->Unit(benchmark::kMillisecond);

using bench::Goal;
const bool goals =
    bench::addGoal("Font change, large character open, to the next frame", Goal::Kind::TimeWithin,
                   "BM_FontChangeWithLargeCharacterOpen", "BM_FontChangeFloor_NoCharacterOpen",
                   bench::kOneFrameNs) &&
    bench::addGoal("Background change, large character open, to the next frame",
                   Goal::Kind::TimeWithin, "BM_BackgroundChangeWithLargeCharacterOpen",
                   "BM_BackgroundChangeFloor_NoCharacterOpen", bench::kOneFrameNs);

} // namespace
