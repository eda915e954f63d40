// The item lists with 10, 1,000 and 10,000 skill entries on the sheet, each figure beside its
// floor in the same run:
//   - adding a skill (the add button's handler), beside cloning the skill template alone;
//   - a press on the last entry's card reaching its editor, beside a direct call of the
//     editor's handler and beside the tree's look-up of the entry by name;
//   - a roll from the last entry's die, beside lanzarDados called directly with its pool.
// None of them may grow with the list.
#include <benchmark/benchmark.h>

#include "Scripts/lists/item_lists.h"
#include "app/app_context.h"
#include "bench/common/bench_dir.h"
#include "ui/user_input.h"

namespace {

using lists::ListId;

// Entries added per iteration of the add benchmarks, taken away again with the timer paused,
// so that the list keeps its size however many iterations run.
constexpr int kBatch = 100;

// An app with a character in hand, its skills section on screen and `entries` skills.
struct SheetWithSkills {
    explicit SheetWithSkills(int entries) : dir("lists") {
        buildApp(app, dir / "", device);
        app.controller->start();
        gm().nombreArchivo = "Bench";
        for (ui::Node* n = app.tree.find("canvasPersonajeSkill"); n; n = n->parent)
            app.tree.setShown(*n, true);
        for (int i = 0; i < entries; ++i)
            gm().crearNuevaSkill();
        last = "Skill" + std::to_string(entries - 1);
        // The last skill rolls a pool of 6.
        if (ui::Node* pool = ui::Tree::widget(*app.tree.find(last), ui::Kind::Label, 2))
            app.tree.setText(*pool, "6");
    }
    GameManager& gm() { return *app.controller; }
    ui::Node& container() { return *gm().listLayout(ListId::Skills).sheetContainer; }
    // Takes away the entries past the first `keep`, and their records.
    void trimTo(std::size_t keep) {
        ui::Node& list = container();
        while (list.children.size() > keep)
            app.tree.remove(*list.children.back());
        app.tree.setHeight(list, 100.0 * static_cast<double>(keep));
        gm().listaSkills.resize(std::min(gm().listaSkills.size(), keep));
    }

    bench::BenchDir dir;
    AppContext app;
    ui::Device device;
    std::string last;
};

void perEntry(benchmark::State& state, int entriesPerIteration) {
    state.counters["per_entry"] =
        benchmark::Counter(entriesPerIteration, benchmark::Counter::kIsIterationInvariantRate |
                                                    benchmark::Counter::kInvert);
}

void BM_AddSkill(benchmark::State& state) {
    SheetWithSkills sheet(static_cast<int>(state.range(0)));
    const std::size_t size = sheet.container().children.size();
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i)
            sheet.gm().crearNuevaSkill();
        state.PauseTiming();
        sheet.trimTo(size);
        state.ResumeTiming();
    }
    perEntry(state, kBatch);
}

// Floor: cloning the skill template under the same container, named and tagged, and nothing
// else (no record, no labels, no font, no height).
void BM_AddSkillFloor_CloneTemplate(benchmark::State& state) {
    SheetWithSkills sheet(static_cast<int>(state.range(0)));
    const std::size_t size = sheet.container().children.size();
    const ui::Node& templ = *sheet.gm().listLayout(ListId::Skills).entryTemplate;
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i)
            sheet.app.tree.clone(templ, sheet.container(), "Skill" + std::to_string(size + i),
                                 "Skill", 1.0);
        state.PauseTiming();
        sheet.trimTo(size);
        state.ResumeTiming();
    }
    perEntry(state, kBatch);
}

// A press on the last entry's card: the relay cuts the prefix, the editor's handler finds the
// entry by name and fills the editor from its labels.
void BM_PressLastEntry(benchmark::State& state) {
    SheetWithSkills sheet(static_cast<int>(state.range(0)));
    ui::Node& card = *ui::Tree::widget(*sheet.app.tree.find(sheet.last), ui::Kind::Button, 0);
    for (auto _ : state)
        ui::input::press(*sheet.app.dispatcher, card);
    if (sheet.gm().numAux != state.range(0) - 1) state.SkipWithError("the press went astray");
}

void BM_PressLastEntryFloor_HandlerCall(benchmark::State& state) {
    SheetWithSkills sheet(static_cast<int>(state.range(0)));
    const int last = static_cast<int>(state.range(0)) - 1;
    for (auto _ : state)
        sheet.gm().abrirModificarSkill(last);
}

void BM_PressLastEntryFloor_FindByName(benchmark::State& state) {
    SheetWithSkills sheet(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(sheet.app.tree.find(sheet.last));
}

// A roll from the last entry's die: the relay, the skill's pool and toggles, the dice panel.
// The dice panel is closed with the timer paused, so that the faces do not pile up.
void BM_RollFromEntry(benchmark::State& state) {
    SheetWithSkills sheet(static_cast<int>(state.range(0)));
    ui::Node& die = *ui::Tree::widget(*sheet.app.tree.find(sheet.last), ui::Kind::Button, 1);
    for (auto _ : state) {
        ui::input::press(*sheet.app.dispatcher, die);
        state.PauseTiming();
        sheet.gm().cerrarLanzarDados();
        state.ResumeTiming();
    }
}

void BM_RollFromEntryFloor_LanzarDados(benchmark::State& state) {
    SheetWithSkills sheet(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        sheet.gm().lanzarDados(0, 6, "Skill");
        state.PauseTiming();
        sheet.gm().cerrarLanzarDados();
        state.ResumeTiming();
    }
}

#define LIST_SIZES ->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)
BENCHMARK(BM_AddSkill) LIST_SIZES;
BENCHMARK(BM_AddSkillFloor_CloneTemplate) LIST_SIZES;
BENCHMARK(BM_PressLastEntry) LIST_SIZES;
BENCHMARK(BM_PressLastEntryFloor_HandlerCall) LIST_SIZES;
BENCHMARK(BM_PressLastEntryFloor_FindByName) LIST_SIZES;
BENCHMARK(BM_RollFromEntry) LIST_SIZES;
BENCHMARK(BM_RollFromEntryFloor_LanzarDados) LIST_SIZES;

} // namespace

BENCHMARK_MAIN();
