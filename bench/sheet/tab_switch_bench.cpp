// Switching between the skills and combat tabs in the window, up to the painted sheet, on the
// large character (1,000 records in every list), beside the floor of the same switches on a
// character whose lists hold one screen of records each: only what is shown may cost, so the two
// should match.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/common/goals.h"
#include "bench/common/large_character.h"
#include "bench/common/window_app.h"

namespace {

using Clock = std::chrono::steady_clock;

void switchTabs(benchmark::State& state, const storage::CharacterFile& character) {
    bench::WindowWithCharacter app("tabs", "Bench", character);
    if (!app.open()) {
        state.SkipWithError("the character did not open");
        return;
    }
    // Both tabs shown once, so that the loop measures switching rather than first showing.
    for (const char* tab : {"abrirMenuSkillQ", "abrirMenuWeapArmor"}) {
        app.deliver(tab);
        app.paint();
        bench::settle();
    }
    bool skills = false;
    for (auto _ : state) {
        skills = !skills;
        const auto start = Clock::now();
        const bool done = app.deliver(skills ? "abrirMenuSkillQ" : "abrirMenuWeapArmor");
        app.paint();
        const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        bench::settle();
        if (!done || !app.painted) {
            state.SkipWithError("the tab was not switched and painted");
            break;
        }
        state.SetIterationTime(elapsed);
    }
}

void BM_SwitchTabsWith1000EntriesPerList(benchmark::State& state) {
    switchTabs(state, bench::largeCharacter());
}

// Floor: the same switches between the same tabs, their lists holding one screen of entries.
void BM_SwitchTabsFloor_OneScreenPerList(benchmark::State& state) {
    switchTabs(state, bench::oneScreenCharacter());
}

BENCHMARK(BM_SwitchTabsWith1000EntriesPerList)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SwitchTabsFloor_OneScreenPerList)->UseManualTime()->Unit(benchmark::kMicrosecond);

const bool goals = bench::addGoal(
    "Tab switch, 1,000 entries per list (beside one screen)", bench::Goal::Kind::TimeRatio,
    "BM_SwitchTabsWith1000EntriesPerList", "BM_SwitchTabsFloor_OneScreenPerList", 1.5);

} // namespace
