#pragma once
// The goals of a benchmark binary, each a figure measured beside its floor in the same run, and
// the main that runs the benchmarks and then prints how far each goal is met. A missed goal is
// reported, never a failure: the run always finishes.
//
// A benchmark is named by its function name and its arguments ("BM_StartUp/10000"). Its time is
// the wall time per iteration (what a player waits for; manual time where it uses manual time).

#include <functional>
#include <string>

namespace bench {

struct Goal {
    enum class Kind {
        // figure time / floor time <= limit
        TimeRatio,
        // figure time - floor time <= limit nanoseconds
        TimeOver,
        // figure time <= limit nanoseconds, with the floor's time shown beside it
        TimeWithin,
        // figure's counter / floor's counter <= limit (the two may be one benchmark), the
        // counters shown as bytes
        CounterRatio,
        // As CounterRatio, the counters being nanoseconds: the figure and its floor measured
        // in turns by one benchmark (bench/common/interleaved.h)
        CounterTimeRatio,
        // The figure's counter <= limit nanoseconds, the floor's counter shown beside it
        CounterTimeWithin,
    };
    std::string what;
    Kind kind = Kind::TimeRatio;
    std::string figure;
    std::string floor;
    double limit = 0;
    // For CounterRatio: the counters compared.
    std::string figureCounter;
    std::string floorCounter;
};

// A goal on the two times an interleaved benchmark reports ("figure_ns" beside "floor_ns").
bool addInterleavedGoal(std::string what, std::string benchmark, double limit);

inline constexpr double kOneFrameNs = 1e9 / 60;

// Adds a goal to this binary's table; returns true, so that a file can register its goals with
// a static initializer beside its benchmarks.
bool addGoal(Goal goal);
// A goal on times.
bool addGoal(std::string what, Goal::Kind kind, std::string figure, std::string floor,
             double limit);

// A mode in which the binary runs instead of its benchmarks, chosen by the argument
// "--child=NAME" (the rest of the arguments follow): what a benchmark that needs a fresh process
// runs in its child. Returns the exit status.
using ChildMode = std::function<int(int argc, char** argv)>;
bool addChildMode(const std::string& name, ChildMode mode);
// Runs the child mode asked for by argv, or returns -1 when none is.
int runChildMode(int argc, char** argv);

// Initialises Google Benchmark, runs the benchmarks with the console reporter, then prints the
// goals table. Returns 0 unless the arguments were bad.
int runBenchmarksWithGoals(int argc, char** argv);

} // namespace bench
