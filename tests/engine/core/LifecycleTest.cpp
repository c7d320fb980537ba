/*
 * Fixes the order in which components are created, enabled, started, stepped, disabled and
 * destroyed as objects are switched, moved and removed. Each scenario is a small script run
 * against a fresh fixture, and the whole log, with marks set between its actions, must equal the
 * expected list. The marks tell steps that run inside a call, such as creation and enabling, from
 * those that wait for the next frame, such as starting. A separate test has components added from
 * within disable and destroy steps.
 */
#include "engine/Engine.h"
#include "tests/engine/core/EngineTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace engine::test {
namespace {

struct Scenario {
    std::string name;
    std::function<void(EngineTest&)> run;
    // The complete log from the beginning, so an additional step fails the scenario as surely as a
    // missing one. Marks appear in it with "-- " in front.
    std::vector<std::string> expected;
};

void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.name; }

class LifecycleScenarioTest : public EngineTest, public ::testing::WithParamInterface<Scenario> {};

// A template "P" with a recorder "p" and one child "C" with a recorder "c".
GameObject& ParentAndChildPrototype(EngineTest& t, bool childActive = true) {
    GameObject& parent = t.NewPrototype("P");
    EngineTest::AddRecorder(parent, "p");
    GameObject& child = t.NewPrototype("C", &parent);
    EngineTest::AddRecorder(child, "c");
    child.SetActive(childActive);
    return parent;
}

GameObject& ChildOf(GameObject& object) { return object.GetTransform().Child(0)->GetGameObject(); }

const std::vector<Scenario> kScenarios = {
    {"AddedToActiveObject",
     [](EngineTest& t) {
         GameObject& object = t.engine.CreateObject("O");
         t.Mark("add");
         // Create and Enable are logged before the tick mark, so they run inside this call; Start
         // waits for the frame.
         EngineTest::AddRecorder(object, "a");
         t.Mark("tick");
         t.engine.Tick(EngineTest::kFrame);
     },
     {"-- add", "a.Create", "a.Enable", "-- tick", "a.Start", "a.Fixed", "a.Update", "a.Late"}},

    {"AddedToInactiveObjectWaitsForActivation",
     [](EngineTest& t) {
         GameObject& object = t.engine.CreateObject("O");
         object.SetActive(false);
         EngineTest::AddRecorder(object, "a");
         // Logs nothing: a component on an inactive object isn't even created until the object is
         // activated.
         t.engine.Tick(EngineTest::kFrame);
         t.Mark("activate");
         object.SetActive(true);
         t.Mark("tick");
         t.engine.Tick(EngineTest::kFrame);
     },
     {"-- activate", "a.Create", "a.Enable", "-- tick", "a.Start", "a.Fixed", "a.Update", "a.Late"}},

    {"InstantiatedActiveParentsBeforeChildren",
     [](EngineTest& t) {
         GameObject& prototype = ParentAndChildPrototype(t);
         t.Mark("instantiate");
         t.engine.Instantiate(prototype);
         t.Mark("tick");
         t.engine.Tick(EngineTest::kFrame);
     },
     {"-- instantiate", "p.Create", "p.Enable", "c.Create", "c.Enable", "-- tick", "p.Start", "c.Start", "p.Fixed",
      "c.Fixed", "p.Update", "c.Update", "p.Late", "c.Late"}},

    {"InstantiatedInactiveCreatedOnActivation",
     [](EngineTest& t) {
         GameObject& prototype = ParentAndChildPrototype(t);
         prototype.SetActive(false);
         // The copy takes over the inactive state of its prototype, so its creation steps are held
         // back until the activation below.
         GameObject& copy = t.engine.Instantiate(prototype);
         t.engine.Tick(EngineTest::kFrame);
         t.Mark("activate");
         copy.SetActive(true);
         t.Mark("tick");
         t.engine.Tick(EngineTest::kFrame);
     },
     {"-- activate", "p.Create", "p.Enable", "c.Create", "c.Enable", "-- tick", "p.Start", "c.Start", "p.Fixed",
      "c.Fixed", "p.Update", "c.Update", "p.Late", "c.Late"}},

    {"InactiveChildCreatedWhenItIsActivated",
     [](EngineTest& t) {
         GameObject& copy = t.engine.Instantiate(ParentAndChildPrototype(t, false));
         t.engine.Tick(EngineTest::kFrame);
         t.Mark("activate child");
         // Only the child gets its creation steps now. In the next frame c starts, while p,
         // started long before, just goes on stepping.
         ChildOf(copy).SetActive(true);
         t.Mark("tick");
         t.engine.Tick(EngineTest::kFrame);
     },
     {"p.Create", "p.Enable", "p.Start", "p.Fixed", "p.Update", "p.Late", "-- activate child", "c.Create", "c.Enable",
      "-- tick", "c.Start", "p.Fixed", "c.Fixed", "p.Update", "c.Update", "p.Late", "c.Late"}},

    {"DisabledComponentStopsSteppingAndIsNotCreatedAgain",
     [](EngineTest& t) {
         Recorder& a = EngineTest::AddRecorder(t.engine.CreateObject("O"), "a");
         t.engine.Tick(EngineTest::kFrame);
         t.Mark("disable");
         // Disable is logged at once and the following frame adds nothing. Enabling again brings
         // neither Create nor Start, as each has already run.
         a.SetEnabled(false);
         t.engine.Tick(EngineTest::kFrame);
         t.Mark("enable");
         a.SetEnabled(true);
         t.engine.Tick(EngineTest::kFrame);
     },
     {"a.Create", "a.Enable", "a.Start", "a.Fixed", "a.Update", "a.Late", "-- disable", "a.Disable", "-- enable",
      "a.Enable", "a.Fixed", "a.Update", "a.Late"}},

    {"DisabledBeforeItsFirstFrameStartsWhenEnabled",
     [](EngineTest& t) {
         Recorder& a = EngineTest::AddRecorder(t.engine.CreateObject("O"), "a");
         // Comes before any frame, so Start is still outstanding. It isn't lost but runs in the
         // first frame after the component is enabled again.
         a.SetEnabled(false);
         t.engine.Tick(EngineTest::kFrame);
         t.Mark("enable");
         a.SetEnabled(true);
         t.engine.Tick(EngineTest::kFrame);
     },
     {"a.Create", "a.Enable", "a.Disable", "-- enable", "a.Enable", "a.Start", "a.Fixed", "a.Update", "a.Late"}},

    // Frames in which nothing new waits pass the switched-off one over; it keeps its place.
    {"SwitchedOffWhileWaitingStartsBeforeThoseThatCameLater",
     [](EngineTest& t) {
         Recorder& a = EngineTest::AddRecorder(t.engine.CreateObject("A"), "a");
         a.SetEnabled(false);
         t.engine.Tick(EngineTest::kFrame);
         t.engine.Tick(EngineTest::kFrame);
         t.Mark("add b, enable a");
         EngineTest::AddRecorder(t.engine.CreateObject("B"), "b");
         // Enabled after b was added, yet a starts first, because it has been waiting to start for
         // longer.
         a.SetEnabled(true);
         t.engine.Tick(EngineTest::kFrame);
     },
     {"a.Create", "a.Enable", "a.Disable", "-- add b, enable a", "b.Create", "b.Enable", "a.Enable", "a.Start",
      "b.Start", "a.Fixed", "b.Fixed", "a.Update", "b.Update", "a.Late", "b.Late"}},

    {"DeactivatedParentDisablesTheSubtree",
     [](EngineTest& t) {
         GameObject& copy = t.engine.Instantiate(ParentAndChildPrototype(t));
         t.Mark("deactivate");
         // Switching the parent reaches the child as well, with the parent's step first on the way
         // down and again on the way up. No frame runs while they are active, so no Start appears.
         copy.SetActive(false);
         t.engine.Tick(EngineTest::kFrame);
         t.Mark("activate");
         copy.SetActive(true);
     },
     {"p.Create", "p.Enable", "c.Create", "c.Enable", "-- deactivate", "p.Disable", "c.Disable", "-- activate",
      "p.Enable", "c.Enable"}},

    {"ComponentAddedDuringAFrameStepsFromTheNextFrame",
     [](EngineTest& t) {
         GameObject& object = t.engine.CreateObject("O");
         // The new recorder is created and enabled in the middle of this update, but it gets no
         // late update in the same frame; its Start and other steps begin with the next one.
         EngineTest::AddRecorder(object, "a").onUpdate = [&object](Recorder& self) {
             EngineTest::AddRecorder(object, "n");
             // Without this each later update would add another recorder.
             self.onUpdate = nullptr;
         };
         t.engine.Tick(EngineTest::kFrame);
         t.Mark("tick");
         t.engine.Tick(EngineTest::kFrame);
     },
     {"a.Create", "a.Enable", "a.Start", "a.Fixed", "a.Update", "n.Create", "n.Enable", "a.Late", "-- tick", "n.Start",
      "a.Fixed", "n.Fixed", "a.Update", "n.Update", "a.Late", "n.Late"}},

    // The destroyed hierarchy keeps stepping until the end of the frame.
    {"ParentDestroyedMidFrame",
     [](EngineTest& t) {
         GameObject& killer = t.engine.CreateObject("K");
         GameObject& copy = t.engine.Instantiate(ParentAndChildPrototype(t));
         // K is the older object, but its recorder is added after the copy's, so k steps last in
         // each stage. Its update asks for the destruction, p and c still get their late updates,
         // and then both are disabled before either is destroyed.
         EngineTest::AddRecorder(killer, "k").onUpdate = [&copy](Recorder& self) {
             self.GetEngine().Destroy(copy);
             self.onUpdate = nullptr;
         };
         t.Mark("tick");
         t.engine.Tick(EngineTest::kFrame);
         t.Mark("tick");
         t.engine.Tick(EngineTest::kFrame);
     },
     {"p.Create", "p.Enable",  "c.Create",  "c.Enable",  "k.Create",  "k.Enable", "-- tick",  "p.Start",  "c.Start",
      "k.Start",  "p.Fixed",   "c.Fixed",   "k.Fixed",   "p.Update",  "c.Update", "k.Update", "p.Late",   "c.Late",
      "k.Late",   "p.Disable", "c.Disable", "p.Destroy", "c.Destroy", "-- tick",  "k.Fixed",  "k.Update", "k.Late"}},

    {"MovedUnderAnInactiveParentAndBack",
     [](EngineTest& t) {
         GameObject& hidden = t.engine.CreateObject("Hidden");
         hidden.SetActive(false);
         GameObject& object = t.engine.CreateObject("O");
         EngineTest::AddRecorder(object, "a");
         t.Mark("hide");
         // Moving under an inactive parent disables the component immediately, just as switching
         // its object off would. The frame run while it is hidden doesn't start it.
         object.GetTransform().SetParent(&hidden.GetTransform());
         t.engine.Tick(EngineTest::kFrame);
         t.Mark("show");
         object.GetTransform().SetParent(nullptr);
     },
     {"a.Create", "a.Enable", "-- hide", "a.Disable", "-- show", "a.Enable"}},

    {"NeverActivatedObjectIsDestroyedWithoutSteps",
     [](EngineTest& t) {
         GameObject& prototype = ParentAndChildPrototype(t);
         prototype.SetActive(false);
         GameObject& copy = t.engine.Instantiate(prototype);
         // Its components were never created, so there is nothing to disable or destroy, and the
         // log stays empty.
         t.engine.Destroy(copy);
         t.engine.Tick(EngineTest::kFrame);
     },
     {}},

    {"DestroyedComponentLeavesItsObjectStepping",
     [](EngineTest& t) {
         GameObject& object = t.engine.CreateObject("O");
         EngineTest::AddRecorder(object, "a");
         Recorder& b = EngineTest::AddRecorder(object, "b");
         // Removing a single component is put off to the end of the frame as well: b still starts
         // and goes through the whole first frame, and only a is left in the second.
         t.engine.Destroy(b);
         t.engine.Tick(EngineTest::kFrame);
         t.Mark("tick");
         t.engine.Tick(EngineTest::kFrame);
     },
     {"a.Create", "a.Enable", "b.Create", "b.Enable", "a.Start", "b.Start", "a.Fixed", "b.Fixed", "a.Update",
      "b.Update", "a.Late", "b.Late", "b.Disable", "b.Destroy", "-- tick", "a.Fixed", "a.Update", "a.Late"}},
};

// Adds components to its own object from the steps that walk the object's
// component list.
class Grower : public Component {
public:
    void OnDisable() override { Grow("disabled"); }
    void OnDestroy() override { Grow("destroyed"); }
    static void Reflect(TypeBuilder<Grower>& type) { type.Name("Grower"); }

private:
    void Grow(const std::string& label) {
        // Sixteen additions are enough to make a list kept in one block of memory move while it is
        // being walked.
        for (int i = 0; i < 16; ++i) GetGameObject().AddComponent<Recorder>(label);
    }
};

using LifecycleTest = EngineTest;

TEST_F(LifecycleTest, ComponentsAddedByDisableAndDestroyStepsAreSafe) {
    engine.Types().Register<Grower>();
    GameObject& object = engine.CreateObject("O");
    object.AddComponent<Grower>();
    object.SetActive(false);
    // The disable step has run once, inside the switch above.
    EXPECT_EQ(object.GetComponents<Recorder>().size(), 16u);
    // Made active again so that the destruction runs the disable step as well as the destroy step,
    // each adding sixteen more recorders.
    object.SetActive(true);
    engine.Destroy(object);
    engine.Tick(kFrame);
    // What was added during the destruction goes with the object and doesn't keep it in the scene.
    EXPECT_EQ(engine.GetScene().ObjectCount(), 0u);
}

TEST_P(LifecycleScenarioTest, CallsStepsInOrder) {
    GetParam().run(*this);
    EXPECT_EQ(Calls(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Lifecycle, LifecycleScenarioTest, ::testing::ValuesIn(kScenarios),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace engine::test
