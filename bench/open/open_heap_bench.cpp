// The heap the open large character holds once its sheet is shown, and the peak during its open,
// beside the size of its file. Its own binary: the counting operator new would slow the timed
// opens of the others.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "app/app_context.h"
#include "bench/app/allocation_counter.h"
#include "bench/common/app_with_character.h"
#include "bench/common/goals.h"
#include "bench/common/large_character.h"

namespace {

// Each iteration starts a fresh app on the main menu and opens the character there, so that the
// heap held is the open's alone and no earlier character's lists are counted or replaced.
void BM_OpenHeap(benchmark::State& state) {
    std::int64_t held = 0;
    std::int64_t peak = 0;
    double fileBytes = 0;
    for (auto _ : state) {
        auto app =
            std::make_unique<bench::AppWithCharacter>("open-heap", "Big", bench::largeCharacter());
        app->start();
        fileBytes = static_cast<double>(std::filesystem::file_size(app->file()));
        const std::int64_t before = bench::heapBytesNow();
        bench::resetHeapPeak();
        if (!app->open()) {
            state.SkipWithError("the character did not open");
            break;
        }
        held = std::max(held, bench::heapBytesNow() - before);
        peak = std::max(peak, bench::heapBytesPeak() - before);
    }
    state.counters["held_heap_bytes"] = static_cast<double>(held);
    state.counters["peak_heap_bytes"] = static_cast<double>(peak);
    state.counters["file_bytes"] = fileBytes;
}

BENCHMARK(BM_OpenHeap)->Iterations(3)->Unit(benchmark::kMillisecond);

using bench::Goal;
const bool goals =
    bench::addGoal({"Heap held by the open large character (beside its file)",
                    Goal::Kind::CounterRatio, "BM_OpenHeap", "BM_OpenHeap", 3.0, "held_heap_bytes",
                    "file_bytes"}) &&
    bench::addGoal({"Heap at the peak of its open (beside its file)", Goal::Kind::CounterRatio,
                    "BM_OpenHeap", "BM_OpenHeap", 3.0, "peak_heap_bytes", "file_bytes"});

} // namespace
