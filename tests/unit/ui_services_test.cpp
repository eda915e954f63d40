// Platform services: timed tasks, the random source, message delivery, colour equality.
#include <gtest/gtest.h>

#include "ui/colour.h"
#include "ui/messages.h"
#include "ui/random_source.h"
#include "ui/scheduler.h"

namespace {

// Drives the services in ways a test can repeat: time moves only through advance, and queued
// numbers settle the first random draws. Tasks and handlers append to a vector, so what ran, and
// in which order, can be compared in one go.
TEST(Scheduler, RunsDueTasksInOrderAndStopsThemByHandle) {
    ui::Scheduler clock;
    std::vector<std::string> ran;
    auto every60 =
        clock.every(60, [&] { ran.push_back("save@" + std::to_string(int(clock.now()))); });
    clock.after(90, [&] { ran.push_back("once@" + std::to_string(int(clock.now()))); });
    // While a task runs, now() is the time it was due and not the 125 being advanced to, which
    // gives 60, 90 and 120.
    clock.advance(125);
    EXPECT_EQ(ran, (std::vector<std::string>{"save@60", "once@90", "save@120"}));
    clock.stop(every60);
    EXPECT_FALSE(clock.running(every60));
    clock.advance(600);
    EXPECT_EQ(ran.size(), 3u);
    clock.stop(every60); // stopping twice does nothing
    clock.stop(ui::TaskHandle{});
}

TEST(Scheduler, ATaskMayStopItselfWhileItRuns) {
    ui::Scheduler clock;
    int runs = 0;
    // Declared before the lambda that captures it by reference and assigned before time moves, so
    // the task sees its own handle.
    ui::TaskHandle self;
    self = clock.every(1, [&] {
        ++runs;
        clock.stop(self);
    });
    clock.advance(10);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(clock.runningCount(), 0u);
}

TEST(RandomSource, GivesQueuedValuesFirstClampedIntoTheRangeThenUniformOnes) {
    ui::RandomSource random;
    // In the range 1 to 6, the 9 becomes 6 and the -3 becomes 1.
    random.queue({5, 1, 9, -3});
    EXPECT_EQ(random.uniform(1, 6), 5);
    EXPECT_EQ(random.uniform(1, 6), 1);
    EXPECT_EQ(random.uniform(1, 6), 6);
    EXPECT_EQ(random.uniform(1, 6), 1);
    bool seen[7] = {};
    for (int i = 0; i < 2000; ++i) {
        const int v = random.uniform(1, 6);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 6);
        seen[v] = true;
    }
    for (int v = 1; v <= 6; ++v)
        EXPECT_TRUE(seen[v]) << v;
}

TEST(HandlerTable, DeliversByNameWithTheArgumentItsHandlerTakes) {
    ui::HandlerTable table;
    std::vector<std::string> got;
    table.add("none", ui::ArgKind::None, [&](const ui::Argument&) { got.push_back("none"); });
    table.add("whole", ui::ArgKind::Int,
              [&](const ui::Argument& a) { got.push_back(std::to_string(std::get<int>(a))); });
    table.add("text", ui::ArgKind::Text,
              [&](const ui::Argument& a) { got.push_back(std::get<std::string>(a)); });
    EXPECT_EQ(table.deliver("none", 3), ui::DeliverResult::Done);
    EXPECT_EQ(table.deliver("whole", 7), ui::DeliverResult::Done);
    EXPECT_EQ(table.deliver("whole", std::string("7")), ui::DeliverResult::BadArgument);
    EXPECT_EQ(table.deliver("whole", {}), ui::DeliverResult::BadArgument);
    // A whole number is turned into text for a text handler, but text is not parsed for an int
    // handler, even "7".
    EXPECT_EQ(table.deliver("text", 12), ui::DeliverResult::Done);
    EXPECT_EQ(table.deliver("missing", {}), ui::DeliverResult::UnknownMethod);
    EXPECT_EQ(got, (std::vector<std::string>{"none", "7", "12"}));
}

TEST(Colour, EqualityIsASquaredDistanceBelowOneTenBillionth) {
    // 0.000009 squared is 8.1e-11, just under the limit of 1e-10, while 0.00002 squared is 4e-10.
    EXPECT_TRUE(ui::sameColour({0, 0, 0, 1}, {0.000009, 0, 0, 1}));
    EXPECT_FALSE(ui::sameColour({0, 0, 0, 1}, {0.00002, 0, 0, 1}));
    EXPECT_FALSE(ui::sameColour(ui::kWhite, ui::kBlack));
}

} // namespace
