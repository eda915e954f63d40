// Opening the large character (1,000 records in every list) headless, from the main menu, as the
// roster button's press does: a later open in a process and the first open in a fresh process,
// each beside the floor of reading and parsing its file in the same conditions; and leaving the
// sheet, beside the floor of saving that character alone.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>

#include "app/app_context.h"
#include "bench/common/app_with_character.h"
#include "bench/common/child_process.h"
#include "bench/common/goals.h"
#include "bench/common/large_character.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// An app started on a data directory holding the large character "Big" in its roster: the main
// menu with its one roster button.
struct MainMenuWithBigCharacter : bench::AppWithCharacter {
    MainMenuWithBigCharacter() : AppWithCharacter("open", "Big", bench::largeCharacter()) {
        start();
    }
};

// Opens and leaves the sheet in turn; each iteration's time is the open alone, or the leave
// alone, so that neither is measured over the other's state.
enum class Timed { Open, Leave };

void openAndLeave(benchmark::State& state, Timed timed) {
    MainMenuWithBigCharacter app;
    for (auto _ : state) {
        const auto opening = Clock::now();
        const bool opened = app.open();
        const double open = secondsSince(opening);
        const auto leaving = Clock::now();
        const bool left = app.leave();
        const double leave = secondsSince(leaving);
        if (!opened || !left) {
            state.SkipWithError(opened ? "the sheet was not left" : "the character did not open");
            break;
        }
        state.SetIterationTime(timed == Timed::Open ? open : leave);
    }
}

void BM_OpenFromMainMenu(benchmark::State& state) {
    openAndLeave(state, Timed::Open);
}

// Floor: reading and parsing the same file.
void BM_OpenFloor_ReadCharacterFile(benchmark::State& state) {
    MainMenuWithBigCharacter app;
    for (auto _ : state) {
        auto read = storage::readCharacterFile(app.file());
        if (!read.file) {
            state.SkipWithError("the file could not be read");
            break;
        }
        benchmark::DoNotOptimize(read.file->listaSkills.data());
    }
}

// The back button on the open sheet: the character saved once, the sheet emptied, the main menu
// and its roster buttons shown again.
void BM_LeaveSheet(benchmark::State& state) {
    openAndLeave(state, Timed::Leave);
}

// Floor: saving the character alone, as the leave does: right after it opened, so that the
// save meets the same caches and the same file on disk as the leave's own save does (a save
// repeated in a loop finds everything warm and runs a third faster than any save a player
// makes). The open and the leave around it are not timed.
void BM_LeaveFloor_SaveAlone(benchmark::State& state) {
    MainMenuWithBigCharacter app;
    for (auto _ : state) {
        if (!app.open()) {
            state.SkipWithError("the character did not open");
            break;
        }
        const auto saving = Clock::now();
        const bool saved = app.app.controller->sheet().guardarFicheros();
        state.SetIterationTime(secondsSince(saving));
        if (!saved || !app.leave()) {
            state.SkipWithError("the save failed");
            break;
        }
    }
}

// The first open in a fresh process: the child builds and starts the app on the data directory
// given, then times one thing and prints its nanoseconds. Both modes pay the same start-up
// first, so that the process's own warm-up (its first page faults, the allocator's first growth)
// falls on the figure and the floor alike.
int firstInFreshProcess(int argc, char** argv, bool open) {
    if (argc < 2) return 2;
    const std::filesystem::path dir = argv[1];
    AppContext app;
    ui::Device device;
    if (!buildApp(app, dir, device).empty()) return 3;
    app.controller->start();
    const auto start = Clock::now();
    bool ok = false;
    if (open) {
        ok = app.dispatcher->call("abrirFicheros", std::string("Big")) == ui::DeliverResult::Done;
        const ui::Node* sheet = app.tree.find("canvasPersonaje");
        ok = ok && sheet && ui::Tree::onScreen(*sheet);
    } else {
        const auto read = storage::readCharacterFile(dir / "Big.data");
        ok = read.file.has_value();
        benchmark::DoNotOptimize(read.file);
    }
    const double ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count();
    if (!ok) return 4;
    std::printf("%.0f\n", ns);
    std::fflush(stdout);
    // The app's teardown is no part of either figure: the process ends here.
    ::_exit(0);
}

const bool childModes = bench::addChildMode("first-open",
                                            [](int argc, char** argv) {
                                                return firstInFreshProcess(argc, argv, true);
                                            }) &&
                        bench::addChildMode("first-read", [](int argc, char** argv) {
                            return firstInFreshProcess(argc, argv, false);
                        });

void firstInChild(benchmark::State& state, const char* mode) {
    bench::BenchDir dir("first-open");
    bench::storeCharacter(dir, "Big", bench::largeCharacter());
    const std::string path = (dir / "").string();
    for (auto _ : state) {
        const auto ns = bench::runSelfForNumber({std::string("--child=") + mode, path});
        if (!ns) {
            state.SkipWithError("the child process failed");
            break;
        }
        state.SetIterationTime(*ns / 1e9);
    }
}

void BM_FirstOpenInFreshProcess(benchmark::State& state) {
    firstInChild(state, "first-open");
}

// Floor: the first read and parse of the same file in a fresh process, after the same start-up.
void BM_FirstOpenFloor_ReadInFreshProcess(benchmark::State& state) {
    firstInChild(state, "first-read");
}

BENCHMARK(BM_OpenFromMainMenu)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenFloor_ReadCharacterFile)->UseRealTime()->Unit(benchmark::kMillisecond);
// A fresh process a run: fifteen of them, since one alone varies by a third.
BENCHMARK(BM_FirstOpenInFreshProcess)
    ->UseManualTime()
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstOpenFloor_ReadInFreshProcess)
    ->UseManualTime()
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);
// Leaving waits on the disk (the save's fsync): wall time is what the player feels.
BENCHMARK(BM_LeaveSheet)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeaveFloor_SaveAlone)->UseManualTime()->Unit(benchmark::kMillisecond);

using bench::Goal;
const bool goals =
    bench::addGoal("Open from the main menu, later in a process", Goal::Kind::TimeRatio,
                   "BM_OpenFromMainMenu", "BM_OpenFloor_ReadCharacterFile", 2.0) &&
    bench::addGoal("Open from the main menu, first in a fresh process", Goal::Kind::TimeRatio,
                   "BM_FirstOpenInFreshProcess", "BM_FirstOpenFloor_ReadInFreshProcess", 2.0) &&
    bench::addGoal("Leaving the sheet (beside saving alone)", Goal::Kind::TimeRatio,
                   "BM_LeaveSheet", "BM_LeaveFloor_SaveAlone", 1.5);

} // namespace
