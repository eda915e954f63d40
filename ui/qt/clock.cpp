#include "ui/qt/clock.h"

namespace ui::qt {

Clock::Clock(Scheduler& scheduler, int tickMs) : scheduler_(scheduler) {
    elapsed_.start();
    timer_.setInterval(tickMs);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { tick(); });
    timer_.start();
}

void Clock::setRunning(bool running) {
    if (running == timer_.isActive()) return;
    if (running) {
        last_ = static_cast<double>(elapsed_.nsecsElapsed()) / 1e9;
        timer_.start();
    } else {
        tick(); // the time up to now still counts
        timer_.stop();
    }
}

void Clock::tick() {
    // By the time that passed, not to the seconds since start: a scripted run in the window
    // may have moved the scheduler's clock on by itself ("wait"), and real time must then add
    // to it rather than stall until it catches up.
    const double now = static_cast<double>(elapsed_.nsecsElapsed()) / 1e9;
    scheduler_.advance(now - last_);
    last_ = now;
}

} // namespace ui::qt
