// Saving the large character, each figure beside its floor from the same run: the same bytes
// written to a temporary, synced, renamed over the file and the directory synced, which no
// atomic save can go below. Wall time throughout: a save waits on the disk.
//   - the storage write of the character file;
//   - the app's timed save of the open character (its file, its marks and its roll history);
//   - the same save after a mark changed, beside the floor of both files it then writes.
// A goals table follows the figures.
#include <benchmark/benchmark.h>

#include "bench/common/app_with_character.h"
#include "bench/common/goals.h"
#include "bench/common/large_character.h"
#include "storage/character_file.h"
#include "storage/play_state_file.h"
#include "ui/user_input.h"

namespace {

const std::string& largeCharacterBytes() {
    static const std::string bytes = storage::formatCharacterFile(bench::largeCharacter());
    return bytes;
}

// The app with the large character "Big" open on the sheet, saved once already: the first save
// of a run also keeps the backup, and every later one is what the timed save repeats.
struct OpenBigCharacter : bench::AppWithCharacter {
    OpenBigCharacter() : AppWithCharacter("save", "Big", bench::largeCharacter()) {
        start();
        ok = open() && app.controller->sheet().guardarFicheros();
    }
    void pressFirstPhysicalBox() {
        ui::input::press(*app.dispatcher,
                         *ui::Tree::widget(*app.tree.find("condicionFisica"), ui::Kind::Button, 0));
    }
    bool ok = false;
};

void BM_SaveFloor_WriteAndSync(benchmark::State& state) {
    bench::BenchDir dir("save-floor");
    const auto path = dir / "Big.data";
    for (auto _ : state)
        if (!bench::writeAndSyncFloor(path, largeCharacterBytes())) state.SkipWithError("write");
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(largeCharacterBytes().size()));
}

void BM_StorageWriteCharacter(benchmark::State& state) {
    bench::BenchDir dir("save-storage");
    const auto path = dir / "Big.data";
    for (auto _ : state)
        if (const auto written = storage::writeCharacterFile(path, bench::largeCharacter());
            !written.ok)
            state.SkipWithError(written.error.c_str());
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(largeCharacterBytes().size()));
}

void BM_AppSave(benchmark::State& state) {
    OpenBigCharacter fixture;
    if (!fixture.ok) state.SkipWithError("did not open and save");
    for (auto _ : state)
        if (!fixture.app.controller->sheet().guardarFicheros()) state.SkipWithError("save failed");
}

void BM_AppSaveAfterAMark(benchmark::State& state) {
    OpenBigCharacter fixture;
    if (!fixture.ok) state.SkipWithError("did not open and save");
    for (auto _ : state) {
        state.PauseTiming();
        fixture.pressFirstPhysicalBox(); // marked, then clear again: the marks differ each time
        state.ResumeTiming();
        if (!fixture.app.controller->sheet().guardarFicheros()) state.SkipWithError("save failed");
    }
}

// The character's bytes and a play state's, each written as the floor writes.
void BM_SaveFloor_WithMarks(benchmark::State& state) {
    bench::BenchDir dir("save-floor-marks");
    std::filesystem::create_directories(dir / "play");
    storage::PlayState marked;
    marked.of(storage::MonitorId::Physical) = {0};
    const std::string marks = storage::formatPlayState(marked);
    for (auto _ : state)
        if (!bench::writeAndSyncFloor(dir / "Big.data", largeCharacterBytes()) ||
            !bench::writeAndSyncFloor(dir / "play/Big.data", marks))
            state.SkipWithError("write");
}

BENCHMARK(BM_SaveFloor_WriteAndSync)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StorageWriteCharacter)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AppSave)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveFloor_WithMarks)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AppSaveAfterAMark)->UseRealTime()->Unit(benchmark::kMillisecond);

using bench::Goal;
const bool goals =
    bench::addGoal("A save of the large character (the timed save)", Goal::Kind::TimeRatio,
                   "BM_AppSave", "BM_SaveFloor_WriteAndSync", 1.5) &&
    bench::addGoal("Writing the character file alone", Goal::Kind::TimeRatio,
                   "BM_StorageWriteCharacter", "BM_SaveFloor_WriteAndSync", 1.5) &&
    bench::addGoal("A save after a mark changed (beside writing both files)", Goal::Kind::TimeRatio,
                   "BM_AppSaveAfterAMark", "BM_SaveFloor_WithMarks", 1.5);

} // namespace
