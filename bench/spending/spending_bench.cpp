// A tap on a skill counter's plus button and one on its minus button (the budget label and the
// counter's value label on both skill panels rewritten, the counter's skill made and removed
// again among the skills kept), beside the floor of writing those three labels directly twice,
// found once. A counter keeps to a skill's ratings, so the taps go up and down.
#include <benchmark/benchmark.h>

#include "Scripts/creation/skill_counters.h"
#include "app/app_context.h"
#include "bench/common/bench_dir.h"
#include "ui/user_input.h"
#include "ui/widgets.h"

namespace {

struct SkillStep {
    SkillStep() : dir("spending") {
        buildApp(app, dir / "", device);
        app.controller->start();
        for (const char* name : {"canvasCrearPersonaje2", "canvasCrearSkill"})
            app.tree.setShown(*app.tree.find(name), true);
        app.tree.setShown(*app.tree.find("canvasMenuPrincipal"), false);
        step = app.tree.find("canvasCrearSkill");
        // The last counter's plus button: its labels are the furthest into the panels.
        ui::forEachOfKind(*step, ui::Kind::Button, [this](ui::Node& b) {
            if (b.traits().binding.arg != 495) return;
            if (b.traits().binding.method == "sumarSkill") plus = &b;
            if (b.traits().binding.method == "restarSkill") minus = &b;
        });
    }
    bench::BenchDir dir;
    AppContext app;
    ui::Device device;
    ui::Node* step = nullptr;
    ui::Node* plus = nullptr;
    ui::Node* minus = nullptr;
};

void BM_CounterTap(benchmark::State& state) {
    SkillStep s;
    for (auto _ : state) {
        ui::input::press(*s.app.dispatcher, *s.plus);
        ui::input::press(*s.app.dispatcher, *s.minus);
    }
    benchmark::DoNotOptimize(s.app.controller->wizard().skillCounters()[87]);
}

// Floor: the same three labels written with new texts, found beforehand.
void BM_CounterTapFloor_WriteThreeLabels(benchmark::State& state) {
    SkillStep s;
    ui::Node* tab = s.app.tree.find("canvasCrearSkill2");
    ui::Node* labels[] = {
        ui::labelOf(s.step, 0),
        ui::labelOf(s.step, creation::counterValueLabel(87, creation::SkillPanel::Step)),
        ui::labelOf(tab, creation::counterValueLabel(87, creation::SkillPanel::KarmaTab))};
    int n = 0;
    for (auto _ : state)
        for (int twice = 0; twice < 2; ++twice) {
            ++n;
            for (ui::Node* l : labels)
                s.app.tree.setText(*l, std::to_string(n));
        }
}

BENCHMARK(BM_CounterTap);
BENCHMARK(BM_CounterTapFloor_WriteThreeLabels);

} // namespace

BENCHMARK_MAIN();
