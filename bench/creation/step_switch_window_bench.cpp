// Moving between the wizard's steps in the window, up to the painted frame, beside the floor of
// painting the same window with nothing changed: back and forth between role and history (two
// inputs each) and between priorities and attributes (five rows against nine scrolled rows),
// and the first walk through every step of a fresh wizard, where each step is entered for the
// first time. Every step change must fit in a frame.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <vector>

#include "app/app_context.h"
#include "bench/common/bench_dir.h"
#include "bench/common/goals.h"
#include "bench/common/window_app.h"
#include "ui/qt/window.h"
#include "ui/user_input.h"
#include "ui/widgets.h"

namespace {

struct WizardInWindow {
    WizardInWindow() : dir("wizard-window") {
        buildApp(app, dir / "", device);
        window.show();
        app.controller->start();
        GameManager& gm = *app.controller;
        gm.handlers().deliver("abrirCrearPersonaje", {});
        app.tree.setText(*ui::inputOf(gm.tree().find("canvasCrearPersonaje"), 0), "Wren");
        gm.handlers().deliver("crearPersonaje", {});
    }
    // Delivers a step's next or back handler, then paints the window and handles what it posted.
    void step(const char* handler) {
        app.controller->handlers().deliver(handler, {});
        benchmark::DoNotOptimize(window.snapshot());
        QCoreApplication::processEvents();
    }
    bench::BenchDir dir;
    AppContext app;
    ui::Device device;
    ui::qt::Window window{app.tree, *app.dispatcher, app.platform};
};

void BM_RoleToHistoryAndBack(benchmark::State& state) {
    WizardInWindow w;
    w.step("siguienteDefinirRole");
    w.step("atrasCrearHistoria");
    bool forwards = false;
    for (auto _ : state) {
        forwards = !forwards;
        w.step(forwards ? "siguienteDefinirRole" : "atrasCrearHistoria");
    }
}

void BM_PrioritiesToAttributesAndBack(benchmark::State& state) {
    WizardInWindow w;
    w.step("siguienteDefinirRole");
    w.step("siguienteCrearHistoria");
    const int ranking[] = {1, 2, 4, 3, 5};
    for (int r = 0; r < 5; ++r)
        w.app.tree.setValue(*ui::dropdownOf(w.app.tree.find("canvasPrioridades"), r), ranking[r]);
    w.step("siguienteSeleccionarPrioridades");
    w.step("atrasAtributos");
    bool forwards = false;
    for (auto _ : state) {
        forwards = !forwards;
        w.step(forwards ? "siguienteSeleccionarPrioridades" : "atrasAtributos");
    }
    if (!ui::Tree::onScreen(*w.app.tree.find("canvasPrioridades")) &&
        !ui::Tree::onScreen(*w.app.tree.find("canvasResume")))
        state.SkipWithError("the wizard left its steps");
}

// Floor: painting the same window on the role step, nothing changed.
void BM_StepSwitchFloor_Repaint(benchmark::State& state) {
    WizardInWindow w;
    for (auto _ : state) {
        benchmark::DoNotOptimize(w.window.snapshot());
        QCoreApplication::processEvents();
    }
}

using Clock = std::chrono::steady_clock;

double median(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    return samples.empty() ? 0 : samples[samples.size() / 2];
}

// One step change of the first walk: what the player does on the step first (not timed), then
// its next handler, the painted frame and the events it posted (timed).
struct FirstWalkStep {
    const char* from;
    const char* next;
    const char* to;
    void (*fill)(WizardInWindow&);
};

void pressButton(WizardInWindow& w, const char* panel, int k) {
    ui::input::press(*w.app.dispatcher,
                     *ui::Tree::widget(*w.app.tree.find(panel), ui::Kind::Button, k));
}

// Rows A to E: magic, attributes (20), metatype, skills, resources.
void choosePriorities(WizardInWindow& w) {
    const int ranking[] = {4, 2, 1, 3, 5};
    for (int r = 0; r < 5; ++r)
        w.app.tree.setValue(*ui::dropdownOf(w.app.tree.find("canvasPrioridades"), r), ranking[r]);
}

// A human full magician, the 20 attribute points spent (attribute i's plus is button 2i + 1).
void spendAttributes(WizardInWindow& w) {
    ui::Node* resume = w.app.tree.find("canvasResume");
    w.app.tree.setValue(*ui::dropdownOf(resume, 0), 3);
    w.app.tree.setValue(*ui::dropdownOf(resume, 1), 1);
    const int presses[] = {2, 3, 2, 1, 4, 3, 2, 3};
    for (int a = 0; a < 8; ++a)
        for (int p = 0; p < presses[a]; ++p)
            pressButton(w, "canvasResume", 2 * a + 1);
}

void nothing(WizardInWindow&) {}

constexpr FirstWalkStep kFirstWalk[] = {
    {"canvasDefineRole2", "siguienteDefinirRole", "canvasCrearHistoria", nothing},
    {"canvasCrearHistoria", "siguienteCrearHistoria", "canvasPrioridades", nothing},
    {"canvasPrioridades", "siguienteSeleccionarPrioridades", "canvasResume", choosePriorities},
    {"canvasResume", "siguienteAtributos", "canvasCrearSkill", spendAttributes},
    {"canvasCrearSkill", "siguienteSkill", "canvasCrearSpell", nothing},
    {"canvasCrearSpell", "siguienteSpell", "canvasCualidades", nothing},
    {"canvasCualidades", "siguienteCualidades", "canvasCrearCosteAdv", nothing},
    {"canvasCrearCosteAdv", "siguienteKarma", "canvasCrearGear", nothing},
    {"canvasCrearGear", "siguienteGear", "canvasCrearContacto", nothing},
};

// A fresh app each iteration, walked from the role step to the contacts step; each step change
// is timed on its own, and between two the event loop runs as it does while a player reads and
// fills a step. The repaint of the fresh wizard, nothing changed, is the floor.
void BM_FirstWalkThroughTheWizard(benchmark::State& state) {
    std::map<std::string, std::vector<double>> changes;
    std::vector<double> worst, floors;
    for (auto _ : state) {
        auto w = std::make_unique<WizardInWindow>();
        w->step("atrasCrearHistoria"); // painted once and settled, as a player first sees it
        bench::settle();
        const auto repaint = Clock::now();
        benchmark::DoNotOptimize(w->window.snapshot());
        QCoreApplication::processEvents();
        floors.push_back(std::chrono::duration<double>(Clock::now() - repaint).count());
        double slowest = 0;
        for (const FirstWalkStep& s : kFirstWalk) {
            if (!ui::Tree::onScreen(*w->app.tree.find(s.from))) {
                state.SkipWithError(std::string("the walk did not reach ").append(s.from).c_str());
                return;
            }
            s.fill(*w);
            bench::settle();
            const auto start = Clock::now();
            w->step(s.next);
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            if (!ui::Tree::onScreen(*w->app.tree.find(s.to))) {
                state.SkipWithError(std::string(s.next).append(" did not move on").c_str());
                return;
            }
            changes[s.to].push_back(seconds);
            slowest = std::max(slowest, seconds);
            bench::settle();
        }
        worst.push_back(slowest);
        state.SetIterationTime(slowest);
        w.reset();
        bench::settle();
    }
    for (const auto& [to, samples] : changes)
        state.counters[std::string("to_") + to + "_ns"] = median(samples) * 1e9;
    state.counters["figure_ns"] = median(worst) * 1e9;
    state.counters["floor_ns"] = median(floors) * 1e9;
}

BENCHMARK(BM_RoleToHistoryAndBack)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PrioritiesToAttributesAndBack)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepSwitchFloor_Repaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FirstWalkThroughTheWizard)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

const bool goals =
    bench::addGoal({"Slowest step change of the first walk (beside a repaint)",
                    bench::Goal::Kind::CounterTimeWithin, "BM_FirstWalkThroughTheWizard",
                    "BM_FirstWalkThroughTheWizard", bench::kOneFrameNs, "figure_ns", "floor_ns"});

} // namespace
