/*
 * Checks when destruction takes effect: a destroy call marks its target at once, while handles and
 * lookups still find it until the tick is over. Small components ask for more destruction, or
 * change the hierarchy, from inside their own destroy step. Forest gives names to a fixed set of
 * objects so that a table of steps can move and destroy them, and compares each object's answer
 * with one worked out from its parents. Templates are the exception: a destroy call on one is
 * refused and logged.
 */
#include "engine/Engine.h"
#include "tests/engine/core/EngineTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace engine::test {
namespace {

// An interface that does not derive from Component, so that a Ref to it shows whether handles to
// interfaces are emptied along with the others.
class Marker {
public:
    virtual ~Marker() = default;
};

class MarkedComponent : public Component, public Marker {
public:
    static void Reflect(TypeBuilder<MarkedComponent>& type) { type.Name("MarkedComponent"); }
};

// Destroys another object from its own destroy step.
class Chain : public Component {
public:
    Ref<GameObject> next;
    // The handle is followed without a check, so next must be set and its object still there when
    // this step runs.
    void OnDestroy() override { GetEngine().Destroy(*next); }
    static void Reflect(TypeBuilder<Chain>& type) { type.Name("Chain"); }
};

// Lets an object go from its parent in its own destroy step, before the destruction
// reaches the objects under it.
class LetGo : public Component {
public:
    Ref<GameObject> held;
    // A null parent turns the held object into a root. It then no longer hangs below the object
    // being destroyed and must survive, together with everything under it.
    void OnDestroy() override { held->GetTransform().SetParent(nullptr); }
    static void Reflect(TypeBuilder<LetGo>& type) { type.Name("LetGo"); }
};

class DestroyTest : public EngineTest {
public:
    DestroyTest() {
        engine.Types().Register<MarkedComponent>();
        engine.Types().Register<Chain>();
        engine.Types().Register<LetGo>();
    }
};

// Roots A, B and C; A holds A1 (which holds A1a and A1b) and A2; B holds B1.
class Forest {
public:
    explicit Forest(Engine& engine) : engine_(engine) {
        // Parents are listed before their children, because Make looks the parent up among the
        // objects made so far and the lookup throws for an unknown name.
        for (const auto& [name, parent] : std::vector<std::pair<std::string, std::string>>{
                 {"A", ""}, {"A1", "A"}, {"A1a", "A1"}, {"A1b", "A1"}, {"A2", "A"}, {"B", ""}, {"B1", "B"}, {"C", ""}})
            Make(name, parent);
    }

    GameObject& operator[](const std::string& name) const {
        // A name stays in the list after its object is destroyed, and its handle is then empty.
        // Steps may therefore only name objects that are still there.
        for (const auto& [named, object] : objects_) {
            if (named == name) return *object;
        }
        throw std::logic_error("no object " + name + " in the forest");
    }
    void Make(const std::string& name, const std::string& parent) {
        // An empty parent name means no parent, here as in Move. The entry holds a Ref, not a
        // plain pointer, so Misjudged can tell a destroyed object from a live one.
        objects_.emplace_back(name, engine_.CreateObject(name, parent.empty() ? nullptr : &(*this)[parent].GetTransform()));
    }
    void Move(const std::string& name, const std::string& parent) const {
        (*this)[name].GetTransform().SetParent(parent.empty() ? nullptr : &(*this)[parent].GetTransform());
    }
    void Destroy(const std::string& name) const { engine_.Destroy((*this)[name]); }
    Engine& GetEngine() const { return engine_; }

    // The objects still there whose answer differs from a walk up their parents.
    std::vector<std::string> Misjudged() const {
        std::vector<std::string> wrong;
        for (const auto& [name, object] : objects_) {
            // Destroyed objects are skipped, as there is nothing left to ask. An empty result
            // means that the remaining objects all agree with the walk.
            if (object && object->IsBeingDestroyed() != DestroyRequestedOnTheWayUp(*object)) wrong.push_back(name);
        }
        return wrong;
    }

private:
    // Works the answer out afresh from the requests alone: one on the object itself or on any
    // ancestor is enough. With a request on A, the walk from A1a passes A1 and reaches A, giving
    // true. Once A1 has moved under B1 it passes A1, B1 and B instead, giving false.
    static bool DestroyRequestedOnTheWayUp(const GameObject& object) {
        for (const Transform* node = &object.GetTransform(); node; node = node->Parent()) {
            if (node->GetGameObject().IsDestroyRequested()) return true;
        }
        return false;
    }

    Engine& engine_;
    std::vector<std::pair<std::string, Ref<GameObject>>> objects_;
};

TEST_F(DestroyTest, HandlesReadAsNoneOnlyAfterTheEndOfTheFrame) {
    GameObject& parent = engine.CreateObject("Parent");
    GameObject& child = engine.CreateObject("Child", &parent.GetTransform());
    // Handles to an object, its child, a recorder, a transform and an interface: all of them must
    // still resolve after the destroy call and be empty after the tick.
    const Ref<GameObject> parentRef(parent);
    const Ref<GameObject> childRef(child);
    const Ref<Recorder> recorderRef(AddRecorder(child, "c"));
    const Ref<Transform> transformRef(child.GetTransform());
    const Ref<Marker> interfaceRef(child.AddComponent<MarkedComponent>());

    engine.Destroy(parent);

    // Only the parent was asked to go, yet the child and the child's component already answer yes.
    EXPECT_TRUE(parent.IsBeingDestroyed());
    EXPECT_TRUE(child.IsBeingDestroyed());
    EXPECT_TRUE(recorderRef->IsBeingDestroyed());
    EXPECT_EQ(childRef.Get(), &child);
    EXPECT_TRUE(recorderRef && transformRef && interfaceRef);

    engine.Tick(kFrame);

    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(recorderRef);
    EXPECT_FALSE(transformRef);
    EXPECT_FALSE(interfaceRef);
    EXPECT_EQ(engine.GetScene().ObjectCount(), 0u);
}

TEST_F(DestroyTest, DestroyingAComponentKeepsItsObject) {
    GameObject& object = engine.CreateObject("O");
    Recorder& recorder = AddRecorder(object, "a");
    const Ref<Recorder> recorderRef(recorder);

    engine.Destroy(recorder);
    EXPECT_TRUE(recorder.IsBeingDestroyed());
    EXPECT_FALSE(object.IsBeingDestroyed());
    // Lookups still return a component on its way out, so finding one during the frame does not
    // mean that it will stay.
    EXPECT_EQ(object.GetComponent<Recorder>(), &recorder);
    engine.Tick(kFrame);

    EXPECT_FALSE(recorderRef);
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(object.Components().size(), 1u);  // the transform
}

// A destroy step that destroys more still finishes within the same frame.
TEST_F(DestroyTest, DestructionRequestedByADestroyStepRunsInTheSameFrame) {
    GameObject& first = engine.CreateObject("First");
    GameObject& second = engine.CreateObject("Second");
    const Ref<GameObject> secondRef(second);
    AddRecorder(second, "s");
    // Before the tick only First carries a request. Second gets its own while First's destroy step
    // runs.
    first.AddComponent<Chain>().next = second;

    engine.Destroy(first);
    engine.Tick(kFrame);

    EXPECT_FALSE(secondRef);
    EXPECT_EQ(engine.GetScene().ObjectCount(), 0u);
}

// Being destroyed goes with the hierarchy at the end of the frame, not with the
// hierarchy at the destroy call.
TEST_F(DestroyTest, ObjectsMovedOutOfOrIntoADestroyedHierarchyFollowTheirNewParent) {
    GameObject& parent = engine.CreateObject("Parent");
    GameObject& leaving = engine.CreateObject("Leaving", &parent.GetTransform());
    GameObject& joining = engine.CreateObject("Joining");
    const Ref<GameObject> leavingRef(leaving);
    const Ref<GameObject> joiningRef(joining);

    engine.Destroy(parent);
    // Both moves fall between the destroy call and the tick. Leaving has no request of its own, so
    // it is spared once it is a root; Joining has none either, but goes with its new parent.
    leaving.GetTransform().SetParent(nullptr);
    joining.GetTransform().SetParent(&parent.GetTransform());
    EXPECT_FALSE(leaving.IsBeingDestroyed());
    EXPECT_TRUE(joining.IsBeingDestroyed());
    engine.Tick(kFrame);

    EXPECT_FALSE(joiningRef);
    ASSERT_TRUE(leavingRef);
    // Having been spared once does not protect it: a request of its own removes it in the next
    // tick.
    engine.Destroy(leaving);
    engine.Tick(kFrame);
    EXPECT_FALSE(leavingRef);
}

// The kept answer of every object equals a walk up its parents after each change that
// can move it: destroy calls above, below and on it, moves into, out of and within a
// hierarchy on its way out, objects made under one, and a frame's destruction that lets
// an object go in a destroy step.
TEST_F(DestroyTest, BeingDestroyedFollowsEveryChangeOfRequestOrPlace) {
    using Step = std::function<void(Forest&)>;
    const auto tick = [](Forest& forest) { forest.GetEngine().Tick(kFrame); };
    // The check runs after each step, so states between two moves are covered too. In "moved in
    // and out again", C answers no at first, yes under A1a because A1 above it was asked to go,
    // and no again under B. In "its own request goes with it", A1 carries the request itself, so
    // no move frees it, while A1b is freed by moving from A1 to C.
    const std::vector<std::pair<std::string, std::vector<Step>>> cases = {
        {"a root", {[](Forest& f) { f.Destroy("A"); }, tick}},
        {"below, then above", {[](Forest& f) { f.Destroy("A1"); }, [](Forest& f) { f.Destroy("A"); }, tick}},
        {"above, then below", {[](Forest& f) { f.Destroy("A"); }, [](Forest& f) { f.Destroy("A1"); }, tick}},
        {"moved out to be a root", {[](Forest& f) { f.Destroy("A"); }, [](Forest& f) { f.Move("A1", ""); }, tick}},
        {"moved out under a live parent, that parent moved in",
         {[](Forest& f) { f.Destroy("A"); }, [](Forest& f) { f.Move("A1", "B1"); },
          [](Forest& f) { f.Move("B", "A2"); }, [](Forest& f) { f.Move("B", ""); }, tick}},
        {"moved in and out again",
         {[](Forest& f) { f.Destroy("A1"); }, [](Forest& f) { f.Move("C", "A1a"); },
          [](Forest& f) { f.Move("C", "B"); }, tick}},
        {"moved within",
         {[](Forest& f) { f.Destroy("A"); }, [](Forest& f) { f.Move("A1a", "A2"); },
          [](Forest& f) { f.Move("A2", "A1b"); }, tick}},
        {"its own request goes with it",
         {[](Forest& f) { f.Destroy("A1"); }, [](Forest& f) { f.Move("A1", ""); },
          [](Forest& f) { f.Move("A1", "B1"); }, [](Forest& f) { f.Move("A1b", "C"); }, tick}},
        {"between two on their way out",
         {[](Forest& f) { f.Destroy("A"); }, [](Forest& f) { f.Destroy("B"); },
          [](Forest& f) { f.Move("A1", "B1"); }, [](Forest& f) { f.Move("B1", "C"); }, tick}},
        {"made under one",
         {[](Forest& f) { f.Destroy("A"); }, [](Forest& f) { f.Make("New", "A1b"); },
          [](Forest& f) { f.Make("Newer", "New"); }, [](Forest& f) { f.Move("New", "C"); }, tick}},
        {"let go in a destroy step",
         {[](Forest& f) { f["A"].AddComponent<LetGo>().held = f["A1"]; }, [](Forest& f) { f.Destroy("A"); }, tick,
          [](Forest& f) { f.Move("C", "A1a"); }}},
    };
    for (const auto& [name, steps] : cases) {
        Forest forest(engine);
        for (std::size_t step = 0; step < steps.size(); ++step) {
            steps[step](forest);
            // Comparing with an empty list, instead of testing for emptiness, makes a failure
            // print the names of the misjudged objects. Steps are counted from one in the message.
            EXPECT_EQ(forest.Misjudged(), std::vector<std::string>{}) << name << ", after step " << step + 1;
        }
        // The cases share one engine, so whatever survived has to go before the next forest is
        // built. Asking the roots is enough, since the objects below go with them, and the tick
        // carries it out.
        for (GameObject* root : engine.GetScene().Roots()) engine.Destroy(*root);
        engine.Tick(kFrame);
    }
}

// A template is content: destroying it, or one of its components, would leave
// every later copy broken.
TEST_F(DestroyTest, TemplatesAndTheirComponentsAreNotDestroyed) {
    GameObject& prototype = NewPrototype("Shell");
    Recorder& recorder = AddRecorder(prototype, "shell");

    engine.Destroy(prototype);
    engine.Destroy(recorder);
    engine.Tick(kFrame);

    // Refusal leaves no mark behind: even after a tick neither the template nor its component
    // counts as being destroyed.
    EXPECT_FALSE(prototype.IsBeingDestroyed());
    EXPECT_FALSE(recorder.IsBeingDestroyed());
    EXPECT_EQ(prototype.GetComponent<Recorder>(), &recorder);
    EXPECT_TRUE(capture->Contains("The template 'Shell' cannot be destroyed."));
    EXPECT_TRUE(capture->Contains("A component of the template 'Shell' cannot be destroyed."));
    // The refusals are in the same log as the recorded calls, so counting starts after them. The
    // copy's create and enable steps then show that the template can still be copied.
    const std::size_t before = Calls().size();
    engine.Instantiate(prototype);
    EXPECT_EQ(CallsFrom(before), (std::vector<std::string>{"shell.Create", "shell.Enable"}));
}

}  // namespace
}  // namespace engine::test
