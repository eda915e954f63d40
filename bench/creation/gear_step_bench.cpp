// Coming back to the gear step from the contacts step in the window, up to the painted step,
// with 50 entries in each of its five lists (the step rebuilds them from their records), beside
// the floor of the same return with the lists empty.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <utility>

#include "app/app_context.h"
#include "bench/common/bench_dir.h"
#include "ui/qt/window.h"
#include "ui/user_input.h"

namespace {

// The new character walked from the main menu to the gear step as a player would, with the
// lowest resources (6,000), and `entriesPerList` entries added on each gear tab.
void walkToGearStep(AppContext& app, std::size_t entriesPerList) {
    auto at = [&](const char* panel, ui::Kind kind, int k) -> ui::Node& {
        return *ui::Tree::widget(*app.tree.find(panel), kind, k);
    };
    auto press = [&](const char* panel, int k) {
        ui::input::press(*app.dispatcher, at(panel, ui::Kind::Button, k));
    };
    const auto& handlers = app.controller->handlers();
    press("canvasMenuPrincipal", 0);
    ui::input::type(app.tree, at("canvasCrearPersonaje", ui::Kind::Input, 0), "Bench");
    press("canvasCrearPersonaje", 1);
    press("canvasDefineRole2", 1);
    press("canvasCrearHistoria", 1);
    const int ranks[] = {4, 2, 1, 3, 5};
    for (int row = 0; row < 5; ++row)
        ui::input::choose(app.tree, *app.dispatcher,
                          at("canvasPrioridades", ui::Kind::Dropdown, row), ranks[row]);
    press("canvasPrioridades", 1);
    ui::input::choose(app.tree, *app.dispatcher, at("canvasResume", ui::Kind::Dropdown, 0), 3);
    ui::input::choose(app.tree, *app.dispatcher, at("canvasResume", ui::Kind::Dropdown, 1), 1);
    // Twenty attribute points, two or three on each of the first eight attributes.
    for (int button : {1, 1, 3, 3, 3, 5, 5, 7, 9, 9, 9, 9, 11, 11, 11, 13, 13, 15, 15, 15})
        press("canvasResume", button);
    press("canvasResume", 19);
    handlers.deliver("siguienteSkill", {});
    handlers.deliver("siguienteSpell", {});
    handlers.deliver("siguienteCualidades", {});
    handlers.deliver("siguienteKarma", {});
    // Each tab opened before its list is added to, as a player adds there.
    const std::pair<const char*, const char*> tabs[] = {
        {"abrirGearMelee", "crearNuevaMeleeWeapon"},
        {"abrirGearArmor", "crearNuevaArmor"},
        {"abrirGearAugmentations", "crearNuevaAugmentation"},
        {"abrirGearOthers", "crearNuevaOtherGear"},
        {"abrirGearRange", "crearNuevaRangedWeapon"}};
    for (const auto& [tab, add] : tabs) {
        handlers.deliver(tab, {});
        for (std::size_t i = 0; i < entriesPerList; ++i)
            handlers.deliver(add, {});
    }
}

void returnToGearStep(benchmark::State& state, std::size_t entriesPerList) {
    bench::BenchDir dir("gear-step");
    AppContext app;
    ui::Device device;
    buildApp(app, dir / "", device);
    ui::qt::Window window(app.tree, *app.dispatcher, app.platform);
    window.show();
    startApp(app);
    GameManager& gm = *app.controller;
    // The wizard on its gear step with the ranged tab open, as the walk leaves it.
    walkToGearStep(app, entriesPerList);
    const auto& character = gm.session().character;
    if (!app.tree.find("canvasCrearGear")->shown ||
        character.listaWeaponRange.size() != entriesPerList ||
        character.listaOtherGear.size() != entriesPerList) {
        state.SkipWithError("the walk did not reach the gear step with its entries");
        return;
    }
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
