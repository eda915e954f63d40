// Saving the large character, each figure in turns with its floor in the same run: the same
// bytes written to a temporary, synced, renamed over the file and the directory synced, which no
// atomic save can go below. Wall time throughout: a save waits on the disk.
//   - the storage write of the character file;
//   - the app's timed save of the open character (its file, its marks and its roll history);
//   - the same save after a mark changed, beside the floor of both files it then writes.
// A goals table follows the figures.
#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>

#include "bench/common/app_with_character.h"
#include "bench/common/goals.h"
#include "bench/common/interleaved.h"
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

using Clock = std::chrono::steady_clock;

// One run of work, timed.
template <class Work> std::optional<double> timed(Work work) {
    const auto start = Clock::now();
    const bool ok = work();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (!ok) return std::nullopt;
    return seconds;
}

// The floor of each figure: the character's bytes written as writeAndSyncFloor writes them.
struct WriteFloor {
    bench::BenchDir dir{"save-floor"};
    std::optional<double> operator()() {
        return timed(
            [&] { return bench::writeAndSyncFloor(dir / "Big.data", largeCharacterBytes()); });
    }
};

void BM_StorageWriteCharacter(benchmark::State& state) {
    bench::BenchDir dir("save-storage");
    WriteFloor floor;
    bench::runInterleaved(
        state,
        [&] {
            return timed([&] {
                return storage::writeCharacterFile(dir / "Big.data", bench::largeCharacter()).ok;
            });
        },
        [&] { return floor(); });
}

void BM_AppSave(benchmark::State& state) {
    OpenBigCharacter fixture;
    if (!fixture.ok) state.SkipWithError("did not open and save");
    WriteFloor floor;
    bench::runInterleaved(
        state,
        [&] { return timed([&] { return fixture.app.controller->sheet().guardarFicheros(); }); },
        [&] { return floor(); });
}

// After a mark changed the save writes the marks too: its floor writes the character's bytes and
// a play state's.
void BM_AppSaveAfterAMark(benchmark::State& state) {
    OpenBigCharacter fixture;
    if (!fixture.ok) state.SkipWithError("did not open and save");
    bench::BenchDir dir("save-floor-marks");
    std::filesystem::create_directories(dir / "play");
    storage::PlayState marked;
    marked.of(storage::MonitorId::Physical) = {0};
    const std::string marks = storage::formatPlayState(marked);
    bench::runInterleaved(
        state,
        [&] {
            fixture.pressFirstPhysicalBox(); // marked, then clear again: the marks differ each time
            return timed([&] { return fixture.app.controller->sheet().guardarFicheros(); });
        },
        [&] {
            return timed([&] {
                return bench::writeAndSyncFloor(dir / "Big.data", largeCharacterBytes()) &&
                       bench::writeAndSyncFloor(dir / "play/Big.data", marks);
            });
        });
}

BENCHMARK(BM_StorageWriteCharacter)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AppSave)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AppSaveAfterAMark)->UseManualTime()->Unit(benchmark::kMillisecond);

const bool goals =
    bench::addInterleavedGoal("A save of the large character (the timed save)", "BM_AppSave",
                              1.5) &&
    bench::addInterleavedGoal("Writing the character file alone", "BM_StorageWriteCharacter",
                              1.5) &&
    bench::addInterleavedGoal("A save after a mark changed (beside writing both files)",
                              "BM_AppSaveAfterAMark", 1.5);

} // namespace
