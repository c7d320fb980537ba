/*
 * Checks tasks that complete when a condition becomes true. The fixture builds such a task over a
 * flag and counts how often the condition is asked, while a routine that awaits the task notes the
 * frame in which it went on. Tests flip the flag between frames and then compare the frame numbers
 * or the counts.
 */
#include "engine/core/Task.h"

#include "tests/engine/core/EngineTest.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

// The task is taken by value, so the coroutine holds its own through the wait. The result is
// written only after resuming, and tests that have run frames read 0 as still waiting.
Routine AwaitTask(Engine& engine, Task task, unsigned long long& resumedInFrame) {
    co_await task;
    resumedInFrame = engine.GetTime().FrameCount();
}

class TaskTest : public EngineTest {
protected:
    // The condition keeps a reference to the caller's flag, which must outlive the polling. All
    // tasks made here add to the same counter.
    Task ReadyWhen(const bool& flag) {
        return Task::WhenTrue(engine.Routines(), [this, &flag] {
            ++tests;
            return flag;
        });
    }

    int tests = 0;
    unsigned long long resumedInFrame = 0;
};

TEST_F(TaskTest, AnAwaitingRoutineGoesOnInTheFrameTheConditionFirstHolds) {
    bool ready = false;
    engine.StartTask(AwaitTask(engine, ReadyWhen(ready), resumedInFrame));
    for (int i = 0; i < 3; ++i) engine.Tick(kFrame);
    EXPECT_EQ(resumedInFrame, 0u);
    ready = true;
    engine.Tick(kFrame);
    EXPECT_EQ(resumedInFrame, engine.GetTime().FrameCount());
}

TEST_F(TaskTest, CompletesWithoutAnyoneAwaitingAndStaysCompleted) {
    bool ready = false;
    const Task task = ReadyWhen(ready);
    engine.Tick(kFrame);
    EXPECT_FALSE(task.IsCompleted());
    ready = true;
    engine.Tick(kFrame);
    EXPECT_TRUE(task.IsCompleted());
    // Completion is final: taking the condition back neither reopens the task nor causes it to be
    // asked again.
    ready = false;
    const int testsWhenCompleted = tests;
    for (int i = 0; i < 3; ++i) engine.Tick(kFrame);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(tests, testsWhenCompleted) << "a completed task asks no more";
}

TEST_F(TaskTest, TestsTheConditionOnceAFrameWhileNobodyAwaits) {
    bool ready = false;
    const Task task = ReadyWhen(ready);
    // Any test made while the task is created is subtracted, leaving just the five made by the
    // five frames.
    const int atStart = tests;
    for (int i = 0; i < 5; ++i) engine.Tick(kFrame);
    EXPECT_EQ(tests - atStart, 5);
}

TEST_F(TaskTest, ATaskReadyAtOnceLetsTheAwaitingRoutineGoOnWithoutWaiting) {
    bool ready = true;
    engine.StartTask(AwaitTask(engine, ReadyWhen(ready), resumedInFrame));
    EXPECT_EQ(resumedInFrame, engine.GetTime().FrameCount()) << "inside the starting call";
}

// Each routine awaiting a task waits for its own one; the service-like condition of one
// task never unblocks the other.
TEST_F(TaskTest, TwoTasksCompleteIndependently) {
    bool first = false;
    bool second = false;
    unsigned long long secondResumed = 0;
    engine.StartTask(AwaitTask(engine, ReadyWhen(first), resumedInFrame));
    engine.StartTask(AwaitTask(engine, ReadyWhen(second), secondResumed));
    // Only the second flag is set, so after one frame the first routine must still be waiting.
    second = true;
    engine.Tick(kFrame);
    EXPECT_EQ(resumedInFrame, 0u);
    EXPECT_EQ(secondResumed, engine.GetTime().FrameCount());
}

}  // namespace
}  // namespace engine::test
