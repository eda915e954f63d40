// Showing the skill allocation step and the karma step's skills tab in the window, up to the
// painted window, each about 500 labels of counters; beside the floor of the same switch between
// two short steps (spells and contacts). Only what is on screen
// may cost, so a long panel should cost about what a short one does.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "app/app_context.h"
#include "bench/common/bench_dir.h"
#include "ui/qt/window.h"

namespace {

// Switches between `a` and `b` inside the wizard's frame (or inside the karma step), both
// shown once before the loop, so that the loop measures showing rather than first showing.
void switchPanels(benchmark::State& state, const char* a, const char* b, bool karmaTab) {
    bench::BenchDir dir("spending-window");
    AppContext app;
    ui::Device device;
    buildApp(app, dir / "", device);
    ui::qt::Window window(app.tree, *app.dispatcher, app.platform);
    window.show();
    app.controller->start();
    app.tree.setShown(*app.tree.find("canvasMenuPrincipal"), false);
    app.tree.setShown(*app.tree.find("canvasCrearPersonaje2"), true);
    if (karmaTab) app.tree.setShown(*app.tree.find("canvasCrearCosteAdv"), true);
    ui::Node* panels[] = {app.tree.find(a), app.tree.find(b)};
    for (int i : {0, 1, 0, 1}) {
        app.tree.setShown(*panels[i], true);
        app.tree.setShown(*panels[1 - i], false);
        benchmark::DoNotOptimize(window.snapshot());
        QCoreApplication::processEvents();
    }
    int shown = 1;
    for (auto _ : state) {
        shown = 1 - shown;
        app.tree.setShown(*panels[1 - shown], false);
        app.tree.setShown(*panels[shown], true);
        benchmark::DoNotOptimize(window.snapshot());
        QCoreApplication::processEvents();
    }
}

void BM_ShowSkillAllocationStep(benchmark::State& state) {
    switchPanels(state, "canvasCrearSkill", "canvasCrearSpell", false);
}
void BM_ShowKarmaSkillsTab(benchmark::State& state) {
    switchPanels(state, "canvasCrearSkill2", "canvasCrearSpell2", true);
}
// Floor: the same switch between two short panels.
void BM_ShowFloor_SpellsAndContactsSteps(benchmark::State& state) {
    switchPanels(state, "canvasCrearSpell", "canvasCrearContacto", false);
}

BENCHMARK(BM_ShowSkillAllocationStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShowKarmaSkillsTab)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShowFloor_SpellsAndContactsSteps)->Unit(benchmark::kMicrosecond);

} // namespace
