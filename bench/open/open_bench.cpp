// Opening a large character headless, from the main menu, as the roster button's press does,
// with 1,000 and with 5,000 records in every list: a later open in a process and the first open
// in a fresh process, each in turns with its floor, the plainest program doing the same work:
// one read of the same file and a split of it into lines. And leaving the sheet, in turns with
// the floor of writing the same bytes as an atomic save must (a temporary written, synced,
// renamed over the file, the directory synced).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>

#include "app/app_context.h"
#include "bench/common/app_with_character.h"
#include "bench/common/child_process.h"
#include "bench/common/goals.h"
#include "bench/common/interleaved.h"
#include "bench/common/large_character.h"
#include "bench/common/plain_read.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

const storage::CharacterFile& characterWith(std::int64_t records) {
    return records == bench::kHugeRecordsPerList ? bench::hugeCharacter() : bench::largeCharacter();
}

std::optional<double> plainReadAndSplit(const std::filesystem::path& file) {
    const auto start = Clock::now();
    const auto read = bench::readAndSplit(file);
    const double seconds = secondsSince(start);
    if (!read || read->lines.empty()) return std::nullopt;
    benchmark::DoNotOptimize(read->lines.data());
    return seconds;
}

// The open timed alone; the leave after it is not.
void BM_OpenLater(benchmark::State& state) {
    bench::AppWithCharacter app("open", "Big", characterWith(state.range(0)));
    app.start();
    bench::runInterleaved(
        state,
        [&]() -> std::optional<double> {
            const auto start = Clock::now();
            const bool opened = app.open();
            const double seconds = secondsSince(start);
            if (!opened || !app.leave()) return std::nullopt;
            return seconds;
        },
        [&] { return plainReadAndSplit(app.file()); });
}

// The sheet's back button: the character saved once, the sheet emptied, the main menu and its
// roster buttons shown again; the open before it is not timed.
void BM_LeaveSheet(benchmark::State& state) {
    bench::AppWithCharacter app("leave", "Big", bench::largeCharacter());
    app.start();
    bench::BenchDir floorDir("leave-floor");
    std::ifstream in(app.file(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    bench::runInterleaved(
        state,
        [&]() -> std::optional<double> {
            if (!app.open()) return std::nullopt;
            const auto start = Clock::now();
            const bool left = app.leave();
            const double seconds = secondsSince(start);
            if (!left) return std::nullopt;
            return seconds;
        },
        [&]() -> std::optional<double> {
            const auto start = Clock::now();
            if (!bench::writeAndSyncFloor(floorDir / "Big.data", bytes)) return std::nullopt;
            return secondsSince(start);
        });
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
        const auto read = bench::readAndSplit(dir / "Big.data");
        ok = read && !read->lines.empty();
        benchmark::DoNotOptimize(read);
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

void BM_FirstOpenInFreshProcess(benchmark::State& state) {
    bench::BenchDir dir("first-open-" + std::to_string(state.range(0)));
    bench::storeCharacter(dir, "Big", characterWith(state.range(0)));
    const std::string path = (dir / "").string();
    const auto inChild = [&](const char* mode) -> std::optional<double> {
        const auto ns = bench::runSelfForNumber({std::string("--child=") + mode, path});
        if (!ns) return std::nullopt;
        return *ns / 1e9;
    };
    bench::runInterleaved(
        state, [&] { return inChild("first-open"); }, [&] { return inChild("first-read"); });
}

BENCHMARK(BM_OpenLater)->Arg(1000)->Arg(5000)->UseManualTime()->Unit(benchmark::kMillisecond);
// A fresh process a run: twenty of each, since one alone varies by a third.
BENCHMARK(BM_FirstOpenInFreshProcess)
    ->Arg(1000)
    ->Arg(5000)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
// Leaving waits on the disk (the save's fsync): wall time is what the player feels.
BENCHMARK(BM_LeaveSheet)->UseManualTime()->Unit(benchmark::kMillisecond);

const bool goals =
    bench::addInterleavedGoal("Open, later in a process, 1,000 records a list (beside read+split)",
                              "BM_OpenLater/1000", 1.5) &&
    bench::addInterleavedGoal("Open, later in a process, 5,000 records a list (beside read+split)",
                              "BM_OpenLater/5000", 1.5) &&
    bench::addInterleavedGoal("Open, first in a fresh process, 1,000 records a list",
                              "BM_FirstOpenInFreshProcess/1000", 1.5) &&
    bench::addInterleavedGoal("Open, first in a fresh process, 5,000 records a list",
                              "BM_FirstOpenInFreshProcess/5000", 1.5) &&
    bench::addInterleavedGoal("Leaving the sheet (beside writing its bytes atomically)",
                              "BM_LeaveSheet", 1.5);

} // namespace
