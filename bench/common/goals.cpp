/*
 * Keeps a list of goals and a table of child modes, and runs the benchmarks with a reporter that
 * checks the goals. Registration fills both before main's work starts or at least before the run;
 * the reporter then stores each benchmark's time and counters under its name, and Finalize looks
 * up every goal's figure and floor there. A goal compares times, or counters that hold times or
 * bytes. A missed goal changes the printed table but not the exit status.
 */
#include "bench/common/goals.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <ostream>
#include <string_view>
#include <vector>

namespace bench {

namespace {

// Built on first use, so a goal can be registered while another source file's static variables are
// being initialized, whatever the order. The child modes are kept the same way.
std::vector<Goal>& goals() {
    static std::vector<Goal> all;
    return all;
}

std::map<std::string, ChildMode>& childModes() {
    static std::map<std::string, ChildMode> all;
    return all;
}

struct Measured {
    bool failed = false;
    double nanoseconds = 0;
    std::map<std::string, double> counters;
};

// Builds the name that goals refer to, such as "BM_Open/1000" for argument 1000 and "BM_Open"
// without arguments. Other parts of a run's name, such as repetitions or threads, are left out.
std::string keyOf(const benchmark::BenchmarkReporter::Run& run) {
    const auto& name = run.run_name;
    return name.args.empty() ? name.function_name : name.function_name + "/" + name.args;
}

std::string format(const char* pattern, double value) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

std::string time(double ns) {
    // Times are held in nanoseconds: 1500000 shows as "1.50 ms" and 2500 as "2.5 us".
    if (ns >= 1e6) return format("%.2f ms", ns / 1e6);
    if (ns >= 1e3) return format("%.1f us", ns / 1e3);
    return format("%.0f ns", ns);
}

// How far a ratio goal is missed: by a share of the goal, or a multiple of it.
std::string missedBy(double overGoal) {
    // A ratio of 1.3 times the goal reads "no, 30% over the goal", one of 2.5 times "no, 2.5x the
    // goal".
    if (overGoal < 2) return format("no, %.0f%% over the goal", (overGoal - 1) * 100);
    return format("no, %.1fx the goal", overGoal);
}

std::string bytes(double b) {
    // Units are decimal, so 2500000 bytes show as "2.50 MB".
    if (b >= 1e6) return format("%.2f MB", b / 1e6);
    return format("%.1f KB", b / 1e3);
}

// Collects every run by name as it is printed, and prints the goals table at the end.
class GoalReporter : public benchmark::ConsoleReporter {
  public:
    explicit GoalReporter(OutputOptions options) : ConsoleReporter(options) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Means, medians and other aggregates of repeated runs are skipped. Of several
            // repetitions under one key, the last one stands.
            if (run.run_type != Run::RT_Iteration) continue;
            Measured& m = measured_[keyOf(run)];
            m.failed = run.error_occurred;
            // The accumulated time is in seconds over all iterations: 0.5 s over 1000 iterations
            // gives 500000 ns each.
            if (run.iterations > 0)
                m.nanoseconds =
                    run.real_accumulated_time / static_cast<double>(run.iterations) * 1e9;
            for (const auto& [name, counter] : run.counters)
                m.counters[name] = counter.value;
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        if (goals().empty()) return;
        std::ostream& out = GetOutputStream();
        out << "\nGoals (times are wall time per run; a missed goal is reported, not failed)\n";
        out << row("figure", "measured", "floor", "ratio", "goal", "met");
        for (const Goal& g : goals())
            out << line(g);
        out.flush();
    }

  private:
    const Measured* find(const std::string& name) const {
        // A failed run is treated like one that never ran, so its figures cannot meet a goal.
        auto it = measured_.find(name);
        return it == measured_.end() || it->second.failed ? nullptr : &it->second;
    }

    static std::optional<double> counter(const Measured& m, const std::string& name) {
        auto it = m.counters.find(name);
        if (it == m.counters.end()) return std::nullopt;
        return it->second;
    }

    static std::string row(const std::string& what, const std::string& figure,
                           const std::string& floor, const std::string& ratio,
                           const std::string& goal, const std::string& met) {
        char text[512];
        // The first column is padded to 60 characters; a longer text pushes the others to the
        // right.
        std::snprintf(text, sizeof text, "%-60s %11s %11s %10s %10s  %s\n", what.c_str(),
                      figure.c_str(), floor.c_str(), ratio.c_str(), goal.c_str(), met.c_str());
        return text;
    }

    std::string line(const Goal& g) const {
        const Measured* figure = find(g.figure);
        const Measured* floor = find(g.floor);
        if (!figure || !floor) {
            return row(g.what, "-", "-", "-", "-", "not measured (filtered out or failed)");
        }
        std::string shownFigure, shownFloor, shownRatio, shownGoal, met;
        switch (g.kind) {
        case Goal::Kind::TimeRatio: {
            // With a figure of 300 ns, a floor of 200 ns and a limit of 2, the ratio is 1.50x and
            // the goal is met.
            const double ratio = figure->nanoseconds / floor->nanoseconds;
            shownFigure = time(figure->nanoseconds);
            shownFloor = time(floor->nanoseconds);
            shownRatio = format("%.2fx", ratio);
            shownGoal = format("<= %.1fx", g.limit);
            met = ratio <= g.limit ? "yes" : missedBy(ratio / g.limit);
            break;
        }
        case Goal::Kind::TimeOver: {
            // Here the limit is the extra time allowed over the floor, in nanoseconds. A figure of
            // 5 ms over a floor of 3 ms with a limit of 1 ms shows "+2.00 ms" and misses by 1.00
            // ms. The sign is put on by hand because time picks its unit for positive values.
            const double over = figure->nanoseconds - floor->nanoseconds;
            shownFigure = time(figure->nanoseconds);
            shownFloor = time(floor->nanoseconds);
            shownRatio = (over < 0 ? "-" : "+") + time(over < 0 ? -over : over);
            shownGoal = "<= +" + time(g.limit);
            met = over <= g.limit ? "yes" : "no, " + time(over - g.limit) + " too slow";
            break;
        }
        case Goal::Kind::TimeWithin: {
            // The limit is absolute: the floor and the ratio are shown for comparison and have no
            // part in the verdict.
            shownFigure = time(figure->nanoseconds);
            shownFloor = time(floor->nanoseconds);
            shownRatio = format("%.2fx", figure->nanoseconds / floor->nanoseconds);
            shownGoal = "<= " + time(g.limit);
            met = figure->nanoseconds <= g.limit
                      ? "yes"
                      : "no, " + time(figure->nanoseconds - g.limit) + " too slow";
            break;
        }
        case Goal::Kind::CounterRatio:
        case Goal::Kind::CounterTimeRatio:
        case Goal::Kind::CounterTimeWithin: {
            const auto a = counter(*figure, g.figureCounter);
            const auto b = counter(*floor, g.floorCounter);
            // A floor counter of zero ends here too, as the ratio would divide by it. This holds
            // even for CounterTimeWithin, whose verdict does not use the floor.
            if (!a || !b || *b == 0) {
                return row(g.what, "-", "-", "-", "-", "not measured (counter missing)");
            }
            const double ratio = *a / *b;
            // Two of the three kinds read their counters as nanoseconds; CounterRatio reads them
            // as bytes.
            const bool times = g.kind != Goal::Kind::CounterRatio;
            shownFigure = times ? time(*a) : bytes(*a);
            shownFloor = times ? time(*b) : bytes(*b);
            shownRatio = format(times ? "%.2fx" : "%.1fx", ratio);
            if (g.kind == Goal::Kind::CounterTimeWithin) {
                shownGoal = "<= " + time(g.limit);
                met = *a <= g.limit ? "yes" : "no, " + time(*a - g.limit) + " too slow";
            } else {
                shownGoal = format("<= %.1fx", g.limit);
                met = ratio <= g.limit ? "yes" : missedBy(ratio / g.limit);
            }
            break;
        }
        }
        return row(g.what, shownFigure, shownFloor, shownRatio, shownGoal, met);
    }

    std::map<std::string, Measured> measured_;
};

} // namespace

bool addGoal(Goal goal) {
    goals().push_back(std::move(goal));
    return true;
}

bool addGoal(std::string what, Goal::Kind kind, std::string figure, std::string floor,
             double limit) {
    // The counter names stay empty, so this form suits the kinds that compare run times.
    return addGoal(Goal{std::move(what), kind, std::move(figure), std::move(floor), limit, {}, {}});
}

bool addInterleavedGoal(std::string what, std::string benchmark, double limit) {
    // Figure and floor name the same benchmark, which has to report both times itself as the
    // counters figure_ns and floor_ns. The copy is made before benchmark is moved from.
    std::string floor = benchmark;
    return addGoal(Goal{std::move(what), Goal::Kind::CounterTimeRatio, std::move(benchmark),
                        std::move(floor), limit, "figure_ns", "floor_ns"});
}

bool addChildMode(const std::string& name, ChildMode mode) {
    // A second mode under the same name replaces the first, whereas goals are appended.
    childModes()[name] = std::move(mode);
    return true;
}

int runChildMode(int argc, char** argv) {
    constexpr std::string_view prefix = "--child=";
    // -1 tells the caller that this is no child run and the benchmarks may go ahead. The check has
    // to come before runBenchmarksWithGoals, which rejects --child= as an unknown argument.
    if (argc < 2 || std::string_view(argv[1]).substr(0, prefix.size()) != prefix) return -1;
    const std::string name(std::string_view(argv[1]).substr(prefix.size()));
    auto it = childModes().find(name);
    if (it == childModes().end()) {
        std::fprintf(stderr, "unknown child mode %s\n", name.c_str());
        return 2;
    }
    // The mode's own argv starts at the --child= argument: "--child=open 3" gives it a count of 2,
    // with "3" at index 1.
    return it->second(argc - 1, argv + 1);
}

int runBenchmarksWithGoals(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize has taken out the flags it knows, so whatever is left besides the program's name
    // is an error.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Colour is used only on a terminal, which keeps escape codes out of redirected output.
    GoalReporter reporter(::isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_ColorTabular
                                                  : benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

} // namespace bench
