// Accepting a new character's name: the name checked against the roster and the data directory,
// the roster buttons rebuilt, every widget of the wizard reset and the sheet emptied. Beside it,
// with rosters of 10, 1,000 and 10,000 names, the floor of one walk touching every node of the
// same tree, which the reset cannot do with less.
#include <benchmark/benchmark.h>

#include <fstream>

#include "app/app_context.h"
#include "bench/common/bench_dir.h"
#include "ui/user_input.h"
#include "ui/widgets.h"

namespace {

struct StartedApp {
    explicit StartedApp(int names) : dir("accept-name-" + std::to_string(names)) {
        std::ofstream roster(dir / "personajes.data", std::ios::binary);
        for (int i = 0; i < names; ++i)
            roster << "Character number " << i << "\n";
        roster.close();
        buildApp(app, dir / "", device);
        app.controller->start();
    }
    bench::BenchDir dir;
    AppContext app;
    ui::Device device;
};

void BM_AcceptName(benchmark::State& state) {
    StartedApp started(static_cast<int>(state.range(0)));
    GameManager& gm = *started.app.controller;
    ui::Node* name = ui::inputOf(gm.tree().find("canvasCrearPersonaje"), 0);
    for (auto _ : state) {
        gm.handlers().deliver("abrirCrearPersonaje", {});
        started.app.tree.setText(*name, "Wren");
        gm.handlers().deliver("crearPersonaje", {});
        state.PauseTiming();
        // Back to the main menu: the name leaves the roster again.
        if (!ui::Tree::onScreen(*gm.tree().find("canvasDefineRole2")))
            state.SkipWithError("the name was refused");
        gm.handlers().deliver("atrasRole", {});
        state.ResumeTiming();
    }
}

// Floor: one pre-order walk reading every node of the same tree.
void BM_AcceptNameFloor_WalkTree(benchmark::State& state) {
    StartedApp started(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::size_t texts = 0;
        std::vector<const ui::Node*> stack{&started.app.tree.root()};
        while (!stack.empty()) {
            const ui::Node* n = stack.back();
            stack.pop_back();
            texts += n->text.size();
            for (const auto& c : n->children)
                stack.push_back(c.get());
        }
        benchmark::DoNotOptimize(texts);
    }
}

BENCHMARK(BM_AcceptName)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AcceptNameFloor_WalkTree)
    ->Arg(10)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
