// Opening a character with 1,000 records in every list in the window, up to the first painted
// sheet, beside the same open headless (its floor): what the window adds is only what is on
// screen.
#include <benchmark/benchmark.h>

#include "app/app_context.h"
#include "bench/common/app_with_character.h"
#include "bench/common/large_character.h"
#include "ui/qt/window.h"

namespace {

void BM_OpenCharacterInWindow(benchmark::State& state) {
    bench::AppWithCharacter fixture("open-window", "Big", bench::largeCharacter());
    AppContext& app = fixture.app;
    ui::qt::Window window(app.tree, *app.dispatcher, app.platform);
    window.show();
    fixture.start();
    window.sync();
    for (auto _ : state) {
        app.controller->abrirFicheros("Big");
        // The first painted sheet: widgets made for what is shown, then one paint.
        benchmark::DoNotOptimize(window.snapshot());
        state.PauseTiming();
        app.controller->atrasPersonaje();
        window.sync();
        state.ResumeTiming();
    }
}

// Floor: the same open, with the same steps, headless: the tree alone, without widgets.
void BM_OpenCharacterFloor_Headless(benchmark::State& state) {
    bench::AppWithCharacter fixture("open-headless", "Big", bench::largeCharacter());
    AppContext& app = fixture.app;
    fixture.start();
    for (auto _ : state) {
        app.controller->abrirFicheros("Big");
        state.PauseTiming();
        app.controller->atrasPersonaje();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_OpenCharacterInWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenCharacterFloor_Headless)->Unit(benchmark::kMillisecond);

} // namespace
