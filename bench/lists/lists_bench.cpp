// The item lists with 10, 1,000 and 10,000 skill entries on the sheet, each figure beside its
// floor in the same run:
//   - adding a skill (the add button's handler), beside cloning the skill template alone;
//   - a press on the last entry's card reaching its editor, beside a direct call of the
//     editor's handler and beside the tree's look-up of the entry by name;
//   - a roll from the last entry's die, beside lanzarDados called directly with its pool;
//   - the heap one clone of the skill entry takes, beside the nodes and their own texts.
// None of them may grow with the list.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include "Scripts/lists/item_lists.h"
#include "app/app_context.h"
#include "bench/app/allocation_counter.h"
#include "bench/common/bench_dir.h"
#include "bench/common/goals.h"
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
        gm().session().nombreArchivo = "Bench";
        for (ui::Node* n = app.tree.find("canvasPersonajeSkill"); n; n = n->parent)
            app.tree.setShown(*n, true);
        for (int i = 0; i < entries; ++i)
            gm().lists().crearNueva(ListId::Skills);
        last = "Skill" + std::to_string(entries - 1);
        // The last skill rolls a pool of 6.
        if (ui::Node* pool = ui::Tree::widget(*app.tree.find(last), ui::Kind::Label, 2))
            app.tree.setText(*pool, "6");
    }
    GameManager& gm() { return *app.controller; }
    ui::Node& container() { return *gm().lists().listLayout(ListId::Skills).sheetContainer; }
    // Takes away the entries past the first `keep`, and their records.
    void trimTo(std::size_t keep) {
        ui::Node& list = container();
        while (list.children.size() > keep)
            app.tree.remove(*list.children.back());
        app.tree.setHeight(list, 100.0 * static_cast<double>(keep));
        gm().session().character.listaSkills.resize(
            std::min(gm().session().character.listaSkills.size(), keep));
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
            sheet.gm().lists().crearNueva(ListId::Skills);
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
    const ui::Node& templ = *sheet.gm().lists().listLayout(ListId::Skills).entryTemplate;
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
    if (sheet.gm().lists().editing() != state.range(0) - 1)
        state.SkipWithError("the press went astray");
}

void BM_PressLastEntryFloor_HandlerCall(benchmark::State& state) {
    SheetWithSkills sheet(static_cast<int>(state.range(0)));
    const int last = static_cast<int>(state.range(0)) - 1;
    for (auto _ : state)
        sheet.gm().lists().abrirModificar(ListId::Skills, last);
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
        sheet.gm().sheet().cerrarLanzarDados();
        state.ResumeTiming();
    }
}

void BM_RollFromEntryFloor_LanzarDados(benchmark::State& state) {
    SheetWithSkills sheet(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        sheet.gm().sheet().lanzarDados(0, 6, "Skill");
        state.PauseTiming();
        sheet.gm().sheet().cerrarLanzarDados();
        state.ResumeTiming();
    }
}

// The heap a text holds of its own: nothing while it fits inside the string object.
std::int64_t textHeap(const std::string& text) {
    const char* chars = text.data();
    const bool inside = chars >= reinterpret_cast<const char*>(&text) &&
                        chars < reinterpret_cast<const char*>(&text + 1);
    return inside ? 0 : static_cast<std::int64_t>(malloc_usable_size(const_cast<char*>(chars)));
}

// What no clone can do without: its nodes and the texts each of them owns.
std::int64_t ownBytes(const ui::Node& node) {
    std::int64_t bytes = static_cast<std::int64_t>(sizeof(ui::Node)) + textHeap(node.name) +
                         textHeap(node.tag) + textHeap(node.text);
    for (const auto& child : node.children)
        bytes += ownBytes(*child);
    return bytes;
}

int nodeCount(const ui::Node& node) {
    int n = 1;
    for (const auto& child : node.children)
        n += nodeCount(*child);
    return n;
}

// The heap one clone of the skill entry allocates (the deep copy the tree makes, named and tagged
// as an entry), beside its floor: sizeof(Node) per node plus the heap of the nodes' own texts.
void BM_CloneSkillEntry_Heap(benchmark::State& state) {
    SheetWithSkills sheet(10);
    const ui::Node& templ = *sheet.gm().lists().listLayout(ListId::Skills).entryTemplate;
    std::int64_t bytes = 0;
    std::int64_t floor = 0;
    for (auto _ : state) {
        const std::int64_t before = bench::heapBytesNow();
        std::unique_ptr<ui::Node> entry = ui::cloneSubtree(templ);
        entry->name = "Skill10";
        entry->tag = "Skill";
        bytes = bench::heapBytesNow() - before;
        state.PauseTiming();
        floor = ownBytes(*entry);
        state.ResumeTiming();
        benchmark::DoNotOptimize(entry.get());
    }
    state.counters["nodes"] = nodeCount(templ);
    state.counters["node_size"] = static_cast<double>(sizeof(ui::Node));
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["floor_bytes"] = static_cast<double>(floor);
    state.counters["ratio"] =
        floor > 0 ? static_cast<double>(bytes) / static_cast<double>(floor) : 0;
}

#define LIST_SIZES ->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)
BENCHMARK(BM_AddSkill) LIST_SIZES;
BENCHMARK(BM_AddSkillFloor_CloneTemplate) LIST_SIZES;
BENCHMARK(BM_PressLastEntry) LIST_SIZES;
BENCHMARK(BM_PressLastEntryFloor_HandlerCall) LIST_SIZES;
BENCHMARK(BM_PressLastEntryFloor_FindByName) LIST_SIZES;
BENCHMARK(BM_RollFromEntry) LIST_SIZES;
BENCHMARK(BM_RollFromEntryFloor_LanzarDados) LIST_SIZES;
BENCHMARK(BM_CloneSkillEntry_Heap)->Unit(benchmark::kMicrosecond);

// Beyond its nodes and their texts a clone holds only its groups' arrays of children (and what
// the allocator rounds up): everything else it shares with its template.
const bool goals = bench::addGoal({"Heap of one skill entry's clone (beside its nodes and texts)",
                                   bench::Goal::Kind::CounterRatio, "BM_CloneSkillEntry_Heap",
                                   "BM_CloneSkillEntry_Heap", 1.1, "bytes", "floor_bytes"});

} // namespace
