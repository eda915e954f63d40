// Coming back to the gear step from the contacts step in the window, up to the painted step,
// with 50 entries in each of its five lists (the step rebuilds them from their records), beside
// the floor of the same return with the lists empty.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "app/app_context.h"
#include "bench/common/bench_dir.h"
#include "ui/qt/window.h"

namespace {

void returnToGearStep(benchmark::State& state, std::size_t entriesPerList) {
    bench::BenchDir dir("gear-step");
    AppContext app;
    ui::Device device;
    buildApp(app, dir / "", device);
    ui::qt::Window window(app.tree, *app.dispatcher, app.platform);
    window.show();
    startApp(app);
    GameManager& gm = *app.controller;
    gm.session().nombreArchivo = "Bench";
    gm.wizard().budgets().puntosResources = 6000;
    for (storage::CharacterFile::Records* list :
         {&gm.session().character.listaWeaponRange, &gm.session().character.listaWeaponMelee,
          &gm.session().character.listaArmor, &gm.session().character.listaAumentos,
          &gm.session().character.listaOtherGear})
        for (std::size_t i = 0; i < entriesPerList; ++i)
            list->push_back({"Item " + std::to_string(i), "1", "0", "0", "0", "0", "0", ""});
    // The wizard on its gear step with the ranged tab open, as the karma step leaves it.
    app.tree.setShown(*app.tree.find("canvasMenuPrincipal"), false);
    app.tree.setShown(*gm.tree().find("canvasCrearPersonaje2"), true);
    app.tree.setShown(*gm.tree().find("canvasCrearGear"), true);
    gm.wizard().enterGearStep();
    gm.handlers().deliver("abrirGearRange", {});
    const auto& handlers = gm.handlers();
    for (auto _ : state) {
        handlers.deliver("siguienteGear", {});
        handlers.deliver("atrasContacto", {});
        benchmark::DoNotOptimize(window.snapshot());
        // The events the change posted are handled, as the app's event loop does after a press.
        QCoreApplication::processEvents();
    }
}

void BM_ReturnToGearStepWith50EntriesPerList(benchmark::State& state) {
    returnToGearStep(state, 50);
}

// Floor: the same return with every gear list empty.
void BM_ReturnToGearStepFloor_EmptyLists(benchmark::State& state) {
    returnToGearStep(state, 0);
}

BENCHMARK(BM_ReturnToGearStepWith50EntriesPerList)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReturnToGearStepFloor_EmptyLists)->Unit(benchmark::kMicrosecond);

} // namespace
