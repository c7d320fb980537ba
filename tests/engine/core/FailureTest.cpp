/*
 * Checks that an exception thrown by game code during a frame is turned into one log line naming
 * where it came from, while the rest of the frame still runs. Each row of a table arranges one
 * kind of failure around a component that throws on request, and the parameterised test ticks once
 * to settle, arranges, then ticks again and inspects only what that second frame logged. Two
 * further tests put several failures into one update pass and let a destroy step fail, to show
 * that the steps after a failure still run.
 */
#include "engine/ContentLoader.h"
#include "engine/core/EventList.h"
#include "engine/core/Routine.h"
#include "engine/script/ScriptGraph.h"
#include "engine/script/ScriptMachine.h"
#include "engine/script/ScriptTypes.h"
#include "tests/engine/content/ContentTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine::test {
namespace {

// Throws from a lifecycle step only when the matching flag is set, so a test can pick the failing
// step. Reflecting Explode as an operation and onFire as a field lets delayed calls, event calls
// and script graphs reach the same exception by name.
class Thrower : public Behaviour {
public:
    bool failOnUpdate = false;
    bool failOnDestroy = false;
    EventList onFire;

    void Explode() { throw std::runtime_error("boom"); }
    void OnUpdate() override {
        if (failOnUpdate) Explode();
    }
    void OnDestroy() override {
        if (failOnDestroy) Explode();
    }

    static void Reflect(TypeBuilder<Thrower>& type) {
        type.Name("Thrower").Base<Behaviour>().Field("onFire", &Thrower::onFire).Operation("Explode", &Thrower::Explode);
    }
};

// The first step runs inside the start call, so suspending once moves the exception out of the
// arranging code and into the next frame.
Routine FailsOnItsSecondStep() {
    co_await WaitFrame{};
    throw std::runtime_error("boom");
}

// Its condition holds off the first time it is tested, inside the start, and fails when
// the frame tests it again.
Routine WaitsOnAConditionThatFails() {
    int tests = 0;
    co_await WaitUntil{[&tests]() -> bool {
        // The reference to the local stays valid between tests because the suspended coroutine
        // keeps its locals alive.
        if (++tests > 1) throw std::runtime_error("boom");
        return false;
    }};
}

// Loads a graph whose Go event leads to a call of Explode on the Thrower of the object the machine
// sits on, and puts a machine running it beside the given thrower.
ScriptMachine& MachineThatExplodes(ContentTest& t, Thrower& thrower) {
    // The node types are registered before the content that uses them is loaded.
    RegisterScriptTypes(t.engine.Types());
    const auto directory = t.WriteContent("failing_graph", {{"project.json", "{}"}, {"assets/G.json", R"({
        "kind": "ScriptGraph",
        "nodes": [{"id": "go", "type": "OnEvent", "event": "Go"},
                  {"id": "explode", "type": "CallOperation", "operation": "Explode"},
                  {"id": "me", "type": "This", "component": "Thrower"}],
        "connections": [{"from": "go.out", "to": "explode.in"}, {"from": "me.value", "to": "explode.object"}]})"}});
    EXPECT_TRUE(LoadContent(t.engine, directory).empty());
    auto& machine = thrower.GetGameObject().AddComponent<ScriptMachine>();
    // The asset goes by its file name without folder or extension, so assets/G.json is found as G,
    // which is also the name in the expected error.
    machine.graph = t.engine.Resources().FindAsset<ScriptGraph>("G");
    return machine;
}

// Arranges for something of the thrower to fail during the next frame. The
// recorder "before" steps ahead of the thrower, and can fire what fails.
struct Boundary {
    std::string name;
    std::function<void(ContentTest&, Recorder& before, Thrower&)> arrange;
    // The whole log line, compared for equality and not as a part of it.
    std::string error;
};

void PrintTo(const Boundary& boundary, std::ostream* out) { *out << boundary.name; }

const std::vector<Boundary> kBoundaries = {
    {"Routine",
     [](ContentTest& t, Recorder&, Thrower& thrower) { t.engine.Routines().Start(FailsOnItsSecondStep(), &thrower); },
     "The timed routine of Thrower on 'O' failed: boom"},
    {"RoutineCondition",
     [](ContentTest& t, Recorder&, Thrower& thrower) {
         t.engine.Routines().Start(WaitsOnAConditionThatFails(), &thrower);
     },
     "The timed routine of Thrower on 'O' failed: boom"},
    {"Task", [](ContentTest& t, Recorder&, Thrower&) { t.engine.StartTask(FailsOnItsSecondStep()); },
     "A task failed: boom"},
    {"DelayedCall", [](ContentTest& t, Recorder&, Thrower& thrower) { t.engine.Delayed().Schedule(thrower, "Explode", 0); },
     "The delayed call Explode of Thrower on 'O' failed: boom"},
    {"EventCall",
     [](ContentTest&, Recorder& before, Thrower& thrower) {
         // The call names its component and operation as text, so the failure has to be reported
         // for the target found through them.
         thrower.onFire.SetCalls({{thrower.GetGameObject(), "Thrower", "Explode", {}}});
         // Raised from inside another component's update, yet the expected line blames the called
         // operation on 'O' and not the update of the recorder that raised it.
         before.onUpdate = [&thrower](Recorder&) { thrower.onFire.Raise(); };
     },
     "The event call Explode of Thrower on 'O' failed: boom"},
    {"ScriptGraphNode",
     [](ContentTest& t, Recorder& before, Thrower& thrower) {
         ScriptMachine& machine = MachineThatExplodes(t, thrower);
         before.onUpdate = [&machine](Recorder&) { machine.Fire("Go"); };
     },
     "Script graph 'G', node 'explode' on 'O' failed: boom"},
    {"Step", [](ContentTest&, Recorder&, Thrower& thrower) { thrower.failOnUpdate = true; },
     "OnUpdate of Thrower on 'O' failed: boom"},
};

class FailureTest : public ContentTest, public ::testing::WithParamInterface<Boundary> {};

TEST_P(FailureTest, AFailureIsLoggedNamingWhereAndTheFrameGoesOn) {
    engine.Types().Register<Thrower>();
    Recorder& before = AddRecorder(engine.CreateObject("Before"), "before");
    Thrower& thrower = engine.CreateObject("O").AddComponent<Thrower>();
    AddRecorder(engine.CreateObject("After"), "after");
    // Gets the creation and start steps over with before anything is set to fail.
    engine.Tick(kFrame);
    GetParam().arrange(*this, before, thrower);

    // Taken after arranging, so that only lines logged by the frame itself are counted.
    const std::size_t start = Calls().size();
    engine.Tick(kFrame);
    const auto frame = CallsFrom(start);

    // Exactly one: a swallowed failure gives 0, and one reported at two levels gives 2.
    EXPECT_EQ(std::count(frame.begin(), frame.end(), GetParam().error), 1) << ::testing::PrintToString(frame);
    // Has to stop the test here, because back() on an empty vector is undefined.
    ASSERT_FALSE(frame.empty());
    EXPECT_EQ(frame.back(), "after.Late") << "the rest of the frame ran";
    // The Step case still has its flag set and throws again in this frame, and that must not leave
    // Tick either.
    EXPECT_NO_THROW(engine.Tick(kFrame));
}

INSTANTIATE_TEST_SUITE_P(Boundaries, FailureTest, ::testing::ValuesIn(kBoundaries),
                         [](const auto& info) { return info.param.name; });

class LifecycleFailureTest : public ContentTest {};

TEST_F(LifecycleFailureTest, EveryFailingStepOfAPassIsReportedAndThePassGoesOnAfterEach) {
    engine.Types().Register<Thrower>();
    AddRecorder(engine.CreateObject("Before"), "before");
    // A and B fail directly after one another and C fails after a healthy recorder, so the pass
    // has to recover both from neighbouring failures and from separate ones.
    for (const char* name : {"A", "B"}) engine.CreateObject(name).AddComponent<Thrower>().failOnUpdate = true;
    AddRecorder(engine.CreateObject("Between"), "between");
    engine.CreateObject("C").AddComponent<Thrower>().failOnUpdate = true;
    AddRecorder(engine.CreateObject("After"), "after");
    engine.Tick(kFrame);

    const std::size_t start = Calls().size();
    engine.Tick(kFrame);
    auto frame = CallsFrom(start);
    // Keeps the update lines and the failures. Fixed updates are logged as "Fixed" and late ones
    // as "Late", so neither passes the filter.
    std::erase_if(frame, [](const std::string& call) { return !call.ends_with("Update") && !call.ends_with("boom"); });

    EXPECT_EQ(frame, (std::vector<std::string>{"before.Update", "OnUpdate of Thrower on 'A' failed: boom",
                                               "OnUpdate of Thrower on 'B' failed: boom", "between.Update",
                                               "OnUpdate of Thrower on 'C' failed: boom", "after.Update"}));
}

TEST_F(LifecycleFailureTest, AFailingDestroyStepLetsTheRestOfTheDestructionFinish) {
    engine.Types().Register<Thrower>();
    GameObject& failing = engine.CreateObject("O");
    failing.AddComponent<Thrower>().failOnDestroy = true;
    // A Ref tests false once its object is gone, which makes it possible to ask about the object
    // after the destruction.
    const Ref<GameObject> other(AddRecorder(engine.CreateObject("Other"), "other").GetGameObject());
    engine.Destroy(failing);
    engine.Destroy(*other);

    // Both destructions are only requested so far; their steps run at the end of the coming frame
    // and therefore fall after this mark.
    const std::size_t start = Calls().size();
    EXPECT_NO_THROW(engine.Tick(kFrame));

    const auto frame = CallsFrom(start);
    EXPECT_EQ(std::count(frame.begin(), frame.end(), "OnDestroy of Thrower on 'O' failed: boom"), 1);
    EXPECT_EQ(std::count(frame.begin(), frame.end(), "other.Destroy"), 1);
    EXPECT_FALSE(other);
}

}  // namespace
}  // namespace engine::test
