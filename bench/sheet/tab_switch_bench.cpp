// Switching between the skills and combat tabs in the window, up to the painted sheet, on a
// character whose lists hold 1,000 entries each, beside the floor of the same switches on a
// character whose lists are empty: only what is shown may cost, so the two should match.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "app/app_context.h"
#include "bench/common/app_with_character.h"
#include "bench/common/large_character.h"
#include "ui/qt/window.h"

namespace {

void switchTabs(benchmark::State& state, const storage::CharacterFile& character) {
    bench::AppWithCharacter fixture("tabs", "Bench", character);
    AppContext& app = fixture.app;
    ui::qt::Window window(app.tree, *app.dispatcher, app.platform);
    window.show();
    fixture.start();
    app.controller->abrirFicheros("Bench");
    const auto& handlers = app.controller->handlers();
    // Both tabs shown once, so that the loop measures switching rather than first showing.
    for (const char* tab : {"abrirMenuSkillQ", "abrirMenuWeapArmor"}) {
        handlers.deliver(tab, {});
        benchmark::DoNotOptimize(window.snapshot());
        QCoreApplication::processEvents();
    }
    bool skills = false;
    for (auto _ : state) {
        skills = !skills;
        handlers.deliver(skills ? "abrirMenuSkillQ" : "abrirMenuWeapArmor", {});
        benchmark::DoNotOptimize(window.snapshot());
        // The events the switch posted are handled, as the app's event loop does after each
        // press; left queued they would pile up as no real run lets them.
        QCoreApplication::processEvents();
    }
}

void BM_SwitchTabsWith1000EntriesPerList(benchmark::State& state) {
    switchTabs(state, bench::largeCharacter());
}

// Floor: the same switches between two tabs whose lists are empty.
void BM_SwitchTabsFloor_EmptyLists(benchmark::State& state) {
    storage::CharacterFile empty;
    empty.personajeLista = std::vector<std::string>(11);
    empty.listaMatrix = std::vector<std::string>(6);
    switchTabs(state, empty);
}

BENCHMARK(BM_SwitchTabsWith1000EntriesPerList)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SwitchTabsFloor_EmptyLists)->Unit(benchmark::kMicrosecond);

} // namespace
