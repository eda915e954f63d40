#pragma once
// Timed tasks on a clock that the front end drives: the GUI advances it with real time, scripted
// runs and tests with virtual time. Tasks only ever run inside advance(), which front ends call
// between handlers, so a task never interrupts a handler.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace ui {

struct TaskHandle {
    std::uint64_t id = 0;
    bool empty() const { return id == 0; }
};

class Scheduler {
  public:
    // Runs task every `period` seconds, the first time one period from now.
    TaskHandle every(double period, std::function<void()> task);
    // Runs task once, `delay` seconds from now.
    TaskHandle after(double delay, std::function<void()> task);
    // Stops a task; a pending run is cancelled. Stopping an empty or finished handle does nothing.
    void stop(TaskHandle handle);
    bool running(TaskHandle handle) const;
    std::size_t runningCount() const { return tasks_.size(); }

    // Lets that much time pass; tasks that fall due run in the order of their due times (ties in
    // the order they were started).
    void advance(double seconds);
    // Moves the clock to an absolute time (never backwards).
    void advanceTo(double time);
    double now() const { return now_; }
    std::optional<double> nextDue() const;

  private:
    struct Task {
        std::uint64_t id;
        double due;
        double period; // 0 for a one-shot task
        std::function<void()> run;
    };
    TaskHandle start(double delay, double period, std::function<void()> task);

    std::vector<Task> tasks_;
    double now_ = 0;
    std::uint64_t nextId_ = 1;
};

} // namespace ui
