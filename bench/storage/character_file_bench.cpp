// Saving and loading a large sheet, each beside its floor: the least the same work can cost
// (the same bytes written and synced by hand; the same file read and split into lines).

#include "storage/character_file.h"
#include "storage/whole_file.h"
#include "text/lines.h"

#include "bench/common/bench_dir.h"
#include "bench/common/large_character.h"

#include <benchmark/benchmark.h>

namespace storage::bench {
using ::bench::BenchDir;
namespace {

const CharacterFile& sharedCharacter() {
    return ::bench::largeCharacter();
}

void BM_WriteCharacter(benchmark::State& state) {
    BenchDir dir("write-character");
    const auto path = dir / "Large.data";
    const CharacterFile& c = sharedCharacter();
    for (auto _ : state) {
        const WriteResult result = writeCharacterFile(path, c);
        if (!result.ok) state.SkipWithError(result.error.c_str());
    }
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(formatCharacterFile(c).size()));
}

// The same bytes, already formatted, through the system calls an atomic save cannot avoid.
void BM_WriteCharacterFloor(benchmark::State& state) {
    BenchDir dir("write-floor");
    const auto path = dir / "Large.data";
    const std::string bytes = formatCharacterFile(sharedCharacter());
    for (auto _ : state)
        if (!::bench::writeAndSyncFloor(path, bytes)) state.SkipWithError("write");
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}

// The formatting alone, the part of a save that is not the system's.
void BM_FormatCharacter(benchmark::State& state) {
    const CharacterFile& c = sharedCharacter();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = formatCharacterFile(c);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}

void BM_ReadCharacter(benchmark::State& state) {
    BenchDir dir("read-character");
    const auto path = dir / "Large.data";
    if (!writeCharacterFile(path, sharedCharacter()).ok) state.SkipWithError("setup");
    for (auto _ : state) {
        ReadResult result = readCharacterFile(path);
        if (!result.file) state.SkipWithError(result.error.c_str());
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(std::filesystem::file_size(path)));
}

void BM_ReadCharacterFloor(benchmark::State& state) {
    BenchDir dir("read-floor");
    const auto path = dir / "Large.data";
    if (!writeCharacterFile(path, sharedCharacter()).ok) state.SkipWithError("setup");
    for (auto _ : state) {
        std::vector<std::string> lines = plaintext::splitLines(readWholeFile(path).value_or(""));
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(std::filesystem::file_size(path)));
}

// Saving waits on the disk, so wall time is what the user feels; CPU time would hide fsync.
BENCHMARK(BM_WriteCharacter)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteCharacterFloor)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormatCharacter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadCharacter)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadCharacterFloor)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace storage::bench
