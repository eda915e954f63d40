// Moving between the wizard's first steps in the window, up to the painted frame: role and
// history (two inputs each), priorities and attributes (five rows against nine scrolled rows),
// beside the floor of painting the same window with nothing changed.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "app/app_context.h"
#include "bench/common/bench_dir.h"
#include "ui/qt/window.h"
#include "ui/user_input.h"
#include "ui/widgets.h"

namespace {

struct WizardInWindow {
    WizardInWindow() : dir("wizard-window") {
        buildApp(app, dir / "", device);
        window.show();
        app.controller->start();
        GameManager& gm = *app.controller;
        gm.handlers().deliver("abrirCrearPersonaje", {});
        app.tree.setText(*ui::inputOf(gm.tree().find("canvasCrearPersonaje"), 0), "Wren");
        gm.handlers().deliver("crearPersonaje", {});
    }
    // Delivers a step's next or back handler, then paints the window and handles what it posted.
    void step(const char* handler) {
        app.controller->handlers().deliver(handler, {});
        benchmark::DoNotOptimize(window.snapshot());
        QCoreApplication::processEvents();
    }
    bench::BenchDir dir;
    AppContext app;
    ui::Device device;
    ui::qt::Window window{app.tree, *app.dispatcher, app.platform};
};

void BM_RoleToHistoryAndBack(benchmark::State& state) {
    WizardInWindow w;
    w.step("siguienteDefinirRole");
    w.step("atrasCrearHistoria");
    bool forwards = false;
    for (auto _ : state) {
        forwards = !forwards;
        w.step(forwards ? "siguienteDefinirRole" : "atrasCrearHistoria");
    }
}

void BM_PrioritiesToAttributesAndBack(benchmark::State& state) {
    WizardInWindow w;
    w.step("siguienteDefinirRole");
    w.step("siguienteCrearHistoria");
    const int ranking[] = {1, 2, 4, 3, 5};
    for (int r = 0; r < 5; ++r)
        w.app.tree.setValue(*ui::dropdownOf(w.app.tree.find("canvasPrioridades"), r), ranking[r]);
    w.step("siguienteSeleccionarPrioridades");
    w.step("atrasAtributos");
    bool forwards = false;
    for (auto _ : state) {
        forwards = !forwards;
        w.step(forwards ? "siguienteSeleccionarPrioridades" : "atrasAtributos");
    }
    if (!ui::Tree::onScreen(*w.app.tree.find("canvasPrioridades")) &&
        !ui::Tree::onScreen(*w.app.tree.find("canvasResume")))
        state.SkipWithError("the wizard left its steps");
}

// Floor: painting the same window on the role step, nothing changed.
void BM_StepSwitchFloor_Repaint(benchmark::State& state) {
    WizardInWindow w;
    for (auto _ : state) {
        benchmark::DoNotOptimize(w.window.snapshot());
        QCoreApplication::processEvents();
    }
}

BENCHMARK(BM_RoleToHistoryAndBack)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PrioritiesToAttributesAndBack)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepSwitchFloor_Repaint)->Unit(benchmark::kMicrosecond);

} // namespace
