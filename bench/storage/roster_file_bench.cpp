// Loading the roster, beside its floor: the same file read whole and split into lines.

#include "storage/roster_file.h"
#include "storage/whole_file.h"
#include "text/lines.h"

#include "bench/common/bench_dir.h"

#include <benchmark/benchmark.h>

namespace storage::bench {
using ::bench::BenchDir;
namespace {

// Names differ only in their index, so none repeats: a count of 2 gives "Character number 0" and
// "Character number 1".
std::vector<std::string> names(std::int64_t count) {
    std::vector<std::string> out;
    for (std::int64_t i = 0; i < count; ++i)
        out.push_back("Character number " + std::to_string(i));
    return out;
}

void BM_ReadRoster(benchmark::State& state) {
    BenchDir dir("read-roster");
    const auto path = dir / "personajes.data";
    // Written once, before the loop, so its cost is not timed; if it fails, the skip keeps the
    // loop body from running.
    if (!writeRoster(path, names(state.range(0))).ok) state.SkipWithError("setup");
    for (auto _ : state) {
        auto roster = readRoster(path);
        benchmark::DoNotOptimize(roster);
    }
    // Counts names, not files: 50 passes over 1,000 names are 50,000 items, so rates compare
    // across sizes.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ReadRosterFloor(benchmark::State& state) {
    BenchDir dir("read-roster-floor");
    const auto path = dir / "personajes.data";
    // The same writer and names as BM_ReadRoster, so both loops read equal input.
    if (!writeRoster(path, names(state.range(0))).ok) state.SkipWithError("setup");
    for (auto _ : state) {
        std::vector<std::string> lines = plaintext::splitLines(readWholeFile(path).value_or(""));
        benchmark::DoNotOptimize(lines);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Wall time includes waiting on the file, which CPU time would omit.
BENCHMARK(BM_ReadRoster)->UseRealTime()->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_ReadRosterFloor)->UseRealTime()->Arg(100)->Arg(1000)->Arg(10000);

} // namespace
} // namespace storage::bench
