#pragma once
// Drives the timed tasks with real time: every tick lets the time that passed since the last
// tick go by on the scheduler. Ticks run in the event loop, so tasks run between handlers.

#include <QElapsedTimer>
#include <QTimer>

#include "ui/scheduler.h"

namespace ui::qt {

class Clock {
  public:
    static constexpr int kTickMs = 200;

    explicit Clock(Scheduler& scheduler, int tickMs = kTickMs);
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;

    // Stopped, the scheduler keeps its own time (a script's "wait" moves it alone); started
    // again, only time from then on counts.
    void setRunning(bool running);
    bool running() const { return timer_.isActive(); }

  private:
    void tick();

    Scheduler& scheduler_;
    QTimer timer_;
    QElapsedTimer elapsed_;
    double last_ = 0;
};

} // namespace ui::qt
