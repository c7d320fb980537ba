/*
 * Checks when routines run, wait and end. The coroutines at the top append to a shared trace, and
 * the tests start them on an owner component, run a number of frames and compare the trace with
 * the expected steps. A routine's first step runs inside the start call and later ones during
 * frames, so the trace holds one more entry than the frames run for a routine that waits a frame
 * at a time. The later tests cover the ways a routine is cut short: its handle, its object being
 * deactivated or destroyed, and its own actions.
 */
#include "engine/Engine.h"
#include "tests/engine/core/EngineTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::test {
namespace {

using Trace = std::vector<std::string>;

// Never ends by itself, so it shows exactly when something else stops it. The name is taken by
// value because the coroutine outlives the call that made it; the trace is a reference and must
// outlive the routine.
Routine EveryFrame(Trace& trace, std::string name) {
    for (int step = 0;; ++step) {
        trace.push_back(name + std::to_string(step));
        co_await WaitFrame{};
    }
}

Routine AfterSeconds(Trace& trace, double seconds, const Time& time) {
    trace.push_back("waiting");
    co_await WaitSeconds{seconds};
    // The frame count is read after the wait, so the entry names the frame in which the routine
    // was resumed.
    trace.push_back("frame " + std::to_string(time.FrameCount()));
}

// The flag and the counter belong to the test and are read through references in every later
// frame, so they must live as long as the routine waits.
Routine Until(Trace& trace, const bool& flag, int& tests) {
    co_await WaitUntil{[&] {
        ++tests;
        return flag;
    }};
    trace.push_back("flag seen");
}

Routine DeactivatesItsOwner(Trace& trace, GameObject& object) {
    trace.push_back("before");
    // The routine's own object goes inactive while the routine is running. The current step still
    // finishes, and the wait after it is never resumed.
    object.SetActive(false);
    trace.push_back("same step");
    co_await WaitFrame{};
    trace.push_back("never");
}

// The first test happens inside the start call; the second, in a later frame,
// deactivates the routine's own object from inside the condition.
Routine WaitsUntilItDeactivatesItsOwner(Trace& trace, GameObject& object) {
    // Lives in the coroutine's own frame, so the condition can keep counting through its reference
    // while the routine is suspended.
    int tests = 0;
    co_await WaitUntil{[&] {
        if (++tests < 2) return false;
        object.SetActive(false);
        return true;
    }};
    trace.push_back("never");
}

// The co_return is what makes this a coroutine; it finishes in its first step without ever
// waiting.
Routine EndsAtOnce(Trace& trace) {
    trace.push_back("done");
    co_return;
}

class Owner : public Behaviour {
public:
    static void Reflect(TypeBuilder<Owner>& type) { type.Name("Owner").Base<Behaviour>(); }
};

// Late in the frame, after the routines have been resumed, runs a routine that
// ends in its first step and destroys its own object.
class LateQuitter : public Component {
public:
    // Must be set before the first late update, which dereferences it.
    Trace* trace = nullptr;
    void OnLateUpdate() override {
        // The routine is started before the destroy call, while the object is still whole.
        GetEngine().Routines().Start(EndsAtOnce(*trace), this);
        GetEngine().Destroy(GetGameObject());
    }
    static void Reflect(TypeBuilder<LateQuitter>& type) { type.Name("LateQuitter"); }
};

class RoutineTest : public EngineTest {
public:
    // Starts the routine on the fixture's owner, so it shares the fate of that component's object.
    RoutineHandle Start(Routine routine) { return engine.Routines().Start(std::move(routine), &owner); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Tick(kFrame);
    }

    Owner& AddOwner(GameObject& target) {
        engine.Types().Register<Owner>();
        return target.AddComponent<Owner>();
    }

    Trace trace;
    // Declared before the owner, which is added to it.
    GameObject& object = engine.CreateObject("Owner");
    Owner& owner = AddOwner(object);
};

TEST_F(RoutineTest, FirstStepRunsInsideStartThenOneStepPerFrame) {
    Start(EveryFrame(trace, "a"));
    EXPECT_EQ(trace, Trace{"a0"});
    Frames(2);
    EXPECT_EQ(trace, (Trace{"a0", "a1", "a2"}));
}

TEST_F(RoutineTest, WaitSecondsCountsScaledTime) {
    // The wait of 0.1 seconds ends in the fifth frame. At half speed the same wait takes ten
    // frames, and as it begins after frame 5 it ends in frame 15.
    Start(AfterSeconds(trace, 0.1, engine.GetTime()));
    Frames(5);
    EXPECT_EQ(trace, (Trace{"waiting", "frame 5"}));

    trace.clear();
    engine.GetTime().SetTimeScale(0.5);
    Start(AfterSeconds(trace, 0.1, engine.GetTime()));
    Frames(10);
    EXPECT_EQ(trace, (Trace{"waiting", "frame 15"}));
}

TEST_F(RoutineTest, TimeScaleZeroHoldsTimedWaitsButNotFrameWaits) {
    engine.GetTime().SetTimeScale(0);
    // This wait is shorter than one frame at normal speed, yet it holds for three frames at scale
    // zero and ends in the first frame after the scale is restored. It was started first, so
    // "frame 4" comes before "f4".
    Start(AfterSeconds(trace, 0.01, engine.GetTime()));
    Start(EveryFrame(trace, "f"));
    Frames(3);
    EXPECT_EQ(trace, (Trace{"waiting", "f0", "f1", "f2", "f3"}));

    engine.GetTime().SetTimeScale(1);
    Frames(1);
    EXPECT_EQ(trace, (Trace{"waiting", "f0", "f1", "f2", "f3", "frame 4", "f4"}));
}

TEST_F(RoutineTest, WaitUntilTestsItsConditionOncePerFrame) {
    bool flag = false;
    int tests = 0;
    Start(Until(trace, flag, tests));
    Frames(3);
    EXPECT_EQ(tests, 4);  // once on starting, then once a frame
    EXPECT_TRUE(trace.empty());

    flag = true;
    Frames(1);
    EXPECT_EQ(trace, Trace{"flag seen"});
    // The fifth test found the flag set and ended the routine, so two more frames add no tests.
    Frames(2);
    EXPECT_EQ(tests, 5);
}

TEST_F(RoutineTest, HandleStopsOnlyItsRoutine) {
    const RoutineHandle a = Start(EveryFrame(trace, "a"));
    const RoutineHandle b = Start(EveryFrame(trace, "b"));
    // Stopped before any frame has run, so "a" keeps only the step made inside its start call.
    engine.Routines().Stop(a);
    Frames(1);
    EXPECT_EQ(trace, (Trace{"a0", "b0", "b1"}));
    EXPECT_FALSE(engine.Routines().IsRunning(a));
    EXPECT_TRUE(engine.Routines().IsRunning(b));
}

TEST_F(RoutineTest, DisablingTheComponentKeepsItsRoutines) {
    const RoutineHandle handle = Start(EveryFrame(trace, "a"));
    // Switching off the component is not the same as deactivating its object: only the latter ends
    // routines.
    owner.SetEnabled(false);
    Frames(1);
    EXPECT_TRUE(engine.Routines().IsRunning(handle));
    EXPECT_EQ(trace, (Trace{"a0", "a1"}));
}

TEST_F(RoutineTest, DeactivatingTheObjectEndsItsRoutinesForGood) {
    GameObject& child = engine.CreateObject("Child", &object.GetTransform());
    Owner& childOwner = child.AddComponent<Owner>();
    const RoutineHandle own = Start(EveryFrame(trace, "a"));
    // The child is never deactivated directly; its routine must end because its parent goes
    // inactive.
    const RoutineHandle childs = engine.Routines().Start(EveryFrame(trace, "c"), &childOwner);

    object.SetActive(false);
    Frames(1);
    // Reactivation must not revive the routines, so the frame after it adds nothing to the trace.
    object.SetActive(true);
    Frames(1);

    EXPECT_EQ(trace, (Trace{"a0", "c0"}));
    EXPECT_FALSE(engine.Routines().IsRunning(own));
    EXPECT_FALSE(engine.Routines().IsRunning(childs));
}

TEST_F(RoutineTest, DestroyingTheObjectEndsItsRoutines) {
    const RoutineHandle handle = Start(EveryFrame(trace, "a"));
    engine.Destroy(object);
    Frames(2);
    EXPECT_FALSE(engine.Routines().IsRunning(handle));
    EXPECT_EQ(trace, (Trace{"a0", "a1"}));  // it still runs in the frame of the destroy call
}

TEST_F(RoutineTest, RoutineThatDeactivatesItsOwnObjectEndsAtItsNextWait) {
    const RoutineHandle handle = Start(DeactivatesItsOwner(trace, object));
    Frames(2);
    EXPECT_EQ(trace, (Trace{"before", "same step"}));
    EXPECT_FALSE(engine.Routines().IsRunning(handle));
    // The ended routine must also leave the scheduler's count, not merely stop being resumed.
    EXPECT_EQ(engine.Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, ConditionThatDeactivatesItsOwnObjectEndsTheRoutineSafely) {
    const RoutineHandle handle = Start(WaitsUntilItDeactivatesItsOwner(trace, object));
    // The condition returns true in the same call that deactivates the object. The deactivation
    // wins: the trace stays empty although the wait was met.
    Frames(2);
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(engine.Routines().IsRunning(handle));
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
    object.SetActive(false);
    const RoutineHandle handle = Start(EveryFrame(trace, "a"));
    // Activating the object afterwards must not start the refused routine late. The refusal shows
    // as an empty handle and a log message naming the object.
    object.SetActive(true);
    Frames(1);
    EXPECT_FALSE(handle);
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(capture->Contains("inactive object 'Owner'"));
}

// The finished routine outlives its freed owner in the scheduler's list until the
// next resumption; deactivating any object in between must not reach the owner.
TEST_F(RoutineTest, FinishedRoutineOfAFreedComponentIsNotReachedByLaterStops) {
    engine.Types().Register<LateQuitter>();
    engine.CreateObject("Quitter").AddComponent<LateQuitter>().trace = &trace;
    // This frame's late update writes "done" and destroys the quitter, so no later frame can write
    // it again.
    Frames(1);
    object.SetActive(false);
    Frames(1);
    EXPECT_EQ(trace, Trace{"done"});
    EXPECT_EQ(engine.Routines().RunningCount(), 0u);
}

// The destroyed object is the one the other tests start their routines on; the task has no such
// owner and goes on stepping.
TEST_F(RoutineTest, TasksBelongToNoObjectAndOutliveDestruction) {
    const RoutineHandle task = engine.StartTask(EveryFrame(trace, "t"));
    engine.Destroy(object);
    Frames(2);
    EXPECT_TRUE(engine.Routines().IsRunning(task));
    EXPECT_EQ(trace, (Trace{"t0", "t1", "t2"}));
}

}  // namespace
}  // namespace engine::test
