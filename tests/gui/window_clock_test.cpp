// The window drives the timed tasks with real time, unless a scripted run holds the clock.

#include <QTest>

#include "tests/gui/window_fixture.h"

namespace ui::qt::test {
namespace {

class WindowClock : public WindowTest {};

TEST_F(WindowClock, TimedTasksRunOnRealTimeUnlessTheClockIsHeld) {
    int runs = 0;
    screen.platform.scheduler.after(0.05, [&] { ++runs; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return runs == 1; }, 10000));

    window.setRealTimeClock(false);
    const double held = screen.platform.scheduler.now();
    screen.platform.scheduler.after(0, [&] { ++runs; });
    QTest::qWait(3 * 200); // several ticks' worth of the event loop
    EXPECT_EQ(runs, 1);
    EXPECT_DOUBLE_EQ(screen.platform.scheduler.now(), held);

    window.setRealTimeClock(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return runs == 2; }, 10000));
}

} // namespace
} // namespace ui::qt::test
