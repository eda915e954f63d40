// A drag step (a third of the view) of the sheet's skills list in the window, up to the painted
// frame, on a list of 1,000 entries, beside the floor of the same step on a list of the few
// entries that fill its view about twice (the least that scrolls). The step goes down to the
// end and back up again, so every part of the list is scrolled through.
#include <benchmark/benchmark.h>

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <chrono>

#include "bench/common/goals.h"
#include "bench/common/large_character.h"
#include "bench/common/window_app.h"

namespace {

using Clock = std::chrono::steady_clock;

void scrollSkills(benchmark::State& state, const storage::CharacterFile& character) {
    bench::WindowWithCharacter app("scroll", "Bench", character);
    if (!app.open() || !app.deliver("abrirMenuSkillQ") || !app.deliver("abrirMenuSkill")) {
        state.SkipWithError("the skills list was not shown");
        return;
    }
    app.paint();
    bench::settle();
    const ui::Node* list = app.app.tree.find("padreSkillPersonaje");
    auto* area = dynamic_cast<QAbstractScrollArea*>(app.window.widgetFor(list));
    if (!area || area->verticalScrollBar()->maximum() <= 0) {
        state.SkipWithError("the skills list does not scroll");
        return;
    }
    QScrollBar* bar = area->verticalScrollBar();
    const int step = std::max(1, area->viewport()->height() / 3);
    int direction = 1;
    for (auto _ : state) {
        int next = bar->value() + direction * step;
        if (next >= bar->maximum()) {
            next = bar->maximum();
            direction = -1;
        } else if (next <= 0) {
            next = 0;
            direction = 1;
        }
        const auto start = Clock::now();
        bar->setValue(next);
        app.paint();
        const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        bench::settle();
        if (!app.painted) {
            state.SkipWithError("the list was not painted");
            break;
        }
        state.SetIterationTime(elapsed);
    }
}

void BM_ScrollStep1000EntryList(benchmark::State& state) {
    scrollSkills(state, bench::largeCharacter());
}

// Floor: the same step on a list of one screen's worth of entries.
void BM_ScrollStepFloor_OneScreenList(benchmark::State& state) {
    scrollSkills(state, bench::oneScreenCharacter());
}

BENCHMARK(BM_ScrollStep1000EntryList)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScrollStepFloor_OneScreenList)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Making the entries that come into view and dropping those gone far is what a long list adds
// to a step; it must still fit in a frame (the ratio to the floor is shown beside it).
const bool goals = bench::addGoal("Scroll step, 1,000-entry list, to the next frame",
                                  bench::Goal::Kind::TimeWithin, "BM_ScrollStep1000EntryList",
                                  "BM_ScrollStepFloor_OneScreenList", bench::kOneFrameNs);

} // namespace
