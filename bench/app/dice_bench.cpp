// A chained roll of a million dice through lanzarDados, beside the floor of drawing as many
// values from the shared random source; and the peak heap the roll takes, which the cap on die
// images keeps small whatever the pool.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>

#include "app/app_context.h"
#include "bench/app/allocation_counter.h"
#include "text/numbers.h"
#include "ui/random_source.h"

namespace {

constexpr int kPool = 1'000'000;
// A chained roll draws the pool plus, on average, a fifth of it in re-rolls (each die re-rolls
// with chance 1/6, and so on down the chain: pool * (1/6) / (5/6)).
constexpr int kExpectedDraws = kPool + kPool / 5;

struct BenchApp {
    BenchApp() : dir(std::filesystem::temp_directory_path() / "pocketsheet-bench-dice") {
        std::filesystem::create_directories(dir);
        buildApp(app, dir, device);
        app.controller->start();
    }
    ~BenchApp() { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
    AppContext app;
    ui::Device device;
};

std::int64_t rerollsShown(ui::Tree& tree) {
    ui::Node* panel = tree.find("canvasLanzarDados");
    const ui::Node* label = panel ? ui::Tree::widget(*panel, ui::Kind::Label, 4) : nullptr;
    const std::string prefix = "Re-Rolls: ";
    if (!label || label->text.rfind(prefix, 0) != 0) return 0;
    return plaintext::parseWholeNumber(std::string_view(label->text).substr(prefix.size()))
        .value_or(0);
}

void BM_ChainedRoll(benchmark::State& state) {
    BenchApp bench;
    GameManager& gm = *bench.app.controller;
    std::int64_t draws = 0;
    std::int64_t peakBytes = 0;
    for (auto _ : state) {
        const std::int64_t before = bench::heapBytesNow();
        bench::resetHeapPeak();
        gm.sheet().lanzarDados(2, kPool, "Bench");
        peakBytes = std::max(peakBytes, bench::heapBytesPeak() - before);
        state.PauseTiming();
        draws += kPool + rerollsShown(bench.app.tree);
        gm.handlers().deliver("cerrarLanzarDados", {});
        state.ResumeTiming();
    }
    state.SetItemsProcessed(draws);
    state.counters["peak_heap_bytes"] = static_cast<double>(peakBytes);
}

// Floor: the same number of dice drawn from the shared random source, and nothing else.
void BM_ChainedRollFloor_DrawValues(benchmark::State& state) {
    ui::RandomSource random;
    std::int64_t peakBytes = 0;
    for (auto _ : state) {
        const std::int64_t before = bench::heapBytesNow();
        bench::resetHeapPeak();
        int sum = 0;
        for (int i = 0; i < kExpectedDraws; ++i)
            sum += random.uniform(1, 6);
        benchmark::DoNotOptimize(sum);
        peakBytes = std::max(peakBytes, bench::heapBytesPeak() - before);
    }
    state.SetItemsProcessed(state.iterations() * kExpectedDraws);
    state.counters["peak_heap_bytes"] = static_cast<double>(peakBytes);
}

BENCHMARK(BM_ChainedRoll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChainedRollFloor_DrawValues)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
