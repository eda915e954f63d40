#include "ui/scheduler.h"

#include <algorithm>

namespace ui {

TaskHandle Scheduler::start(double delay, double period, std::function<void()> task) {
    const std::uint64_t id = nextId_++;
    tasks_.push_back(Task{id, now_ + delay, period, std::move(task)});
    return TaskHandle{id};
}

TaskHandle Scheduler::every(double period, std::function<void()> task) {
    // A period of zero or less would make the clock spin without moving: clamp it.
    const double p = period > 0 ? period : 0.001;
    return start(p, p, std::move(task));
}

TaskHandle Scheduler::after(double delay, std::function<void()> task) {
    return start(delay > 0 ? delay : 0, 0, std::move(task));
}

void Scheduler::stop(TaskHandle handle) {
    tasks_.erase(std::remove_if(tasks_.begin(), tasks_.end(),
                                [&](const Task& t) { return t.id == handle.id; }),
                 tasks_.end());
}

bool Scheduler::running(TaskHandle handle) const {
    return std::any_of(tasks_.begin(), tasks_.end(),
                       [&](const Task& t) { return t.id == handle.id; });
}

std::optional<double> Scheduler::nextDue() const {
    if (tasks_.empty()) return std::nullopt;
    double due = tasks_.front().due;
    for (const Task& t : tasks_)
        due = std::min(due, t.due);
    return due;
}

void Scheduler::advance(double seconds) {
    advanceTo(now_ + (seconds > 0 ? seconds : 0));
}

void Scheduler::advanceTo(double time) {
    for (;;) {
        // The earliest due task; ids break ties, so tasks started first run first.
        const Task* next = nullptr;
        for (const Task& t : tasks_)
            if (t.due <= time &&
                (!next || t.due < next->due || (t.due == next->due && t.id < next->id)))
                next = &t;
        if (!next) break;
        now_ = std::max(now_, next->due);
        const std::uint64_t id = next->id;
        // Copy the function: the task may stop itself or start others while it runs.
        std::function<void()> run = next->run;
        auto it =
            std::find_if(tasks_.begin(), tasks_.end(), [&](const Task& t) { return t.id == id; });
        if (it->period > 0)
            it->due += it->period;
        else
            tasks_.erase(it);
        run();
    }
    now_ = std::max(now_, time);
}

} // namespace ui
