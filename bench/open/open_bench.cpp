// Opening a character with 1,000 records in every list, headless, beside the floor of reading
// and splitting its file; the timed save of that character beside the floor of writing the
// same bytes once; and the peak heap of the open beside the file's size.
#include <benchmark/benchmark.h>

#include "app/app_context.h"
#include "bench/app/allocation_counter.h"
#include "bench/common/app_with_character.h"
#include "bench/common/large_character.h"
#include "storage/whole_file.h"
#include "text/lines.h"

namespace {

// An app started on a data directory holding the large character "Big" in its roster.
struct AppWithBigCharacter : bench::AppWithCharacter {
    AppWithBigCharacter() : AppWithCharacter("open", "Big", bench::largeCharacter()) { start(); }
};

void BM_OpenCharacter(benchmark::State& state) {
    AppWithBigCharacter fixture;
    for (auto _ : state)
        fixture.app.controller->abrirFicheros("Big");
    if (!fixture.app.tree.find("canvasPersonaje")->shown) state.SkipWithError("did not open");
}

void BM_OpenCharacterFloor_ReadAndSplit(benchmark::State& state) {
    AppWithBigCharacter fixture;
    for (auto _ : state) {
        auto lines = plaintext::splitLines(storage::readWholeFile(fixture.file()).value_or(""));
        benchmark::DoNotOptimize(lines.data());
    }
}

void BM_OpenCharacterPeakHeap(benchmark::State& state) {
    AppWithBigCharacter fixture;
    std::int64_t peak = 0;
    for (auto _ : state) {
        const std::int64_t before = bench::heapBytesNow();
        bench::resetHeapPeak();
        fixture.app.controller->abrirFicheros("Big");
        peak = std::max(peak, bench::heapBytesPeak() - before);
    }
    state.counters["peak_heap_bytes"] = static_cast<double>(peak);
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(fixture.file()));
}

void BM_TimedSave(benchmark::State& state) {
    AppWithBigCharacter fixture;
    fixture.app.controller->abrirFicheros("Big");
    for (auto _ : state)
        if (!fixture.app.controller->guardarFicheros()) state.SkipWithError("save failed");
}

void BM_TimedSaveFloor_WriteAndSync(benchmark::State& state) {
    AppWithBigCharacter fixture;
    const std::string bytes = storage::formatCharacterFile(bench::largeCharacter());
    for (auto _ : state)
        if (!bench::writeAndSyncFloor(fixture.file(), bytes)) state.SkipWithError("write failed");
}

BENCHMARK(BM_OpenCharacter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenCharacterFloor_ReadAndSplit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenCharacterPeakHeap)->Unit(benchmark::kMillisecond)->Iterations(3);
// Saving waits on the disk: wall time is what the player feels.
BENCHMARK(BM_TimedSave)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TimedSaveFloor_WriteAndSync)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
