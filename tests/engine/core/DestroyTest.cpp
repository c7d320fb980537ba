#include "engine/Engine.h"
#include "tests/engine/core/EngineTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::test {
namespace {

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
    void OnDestroy() override { GetEngine().Destroy(*next); }
    static void Reflect(TypeBuilder<Chain>& type) { type.Name("Chain"); }
};

class DestroyTest : public EngineTest {
public:
    DestroyTest() {
        engine.Types().Register<MarkedComponent>();
        engine.Types().Register<Chain>();
    }
};

TEST_F(DestroyTest, HandlesReadAsNoneOnlyAfterTheEndOfTheFrame) {
    GameObject& parent = engine.CreateObject("Parent");
    GameObject& child = engine.CreateObject("Child", &parent.GetTransform());
    const Ref<GameObject> parentRef(parent);
    const Ref<GameObject> childRef(child);
    const Ref<Recorder> recorderRef(AddRecorder(child, "c"));
    const Ref<Transform> transformRef(child.GetTransform());
    const Ref<Marker> interfaceRef(child.AddComponent<MarkedComponent>());

    engine.Destroy(parent);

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
    leaving.GetTransform().SetParent(nullptr);
    joining.GetTransform().SetParent(&parent.GetTransform());
    EXPECT_FALSE(leaving.IsBeingDestroyed());
    EXPECT_TRUE(joining.IsBeingDestroyed());
    engine.Tick(kFrame);

    EXPECT_FALSE(joiningRef);
    ASSERT_TRUE(leavingRef);
    engine.Destroy(leaving);
    engine.Tick(kFrame);
    EXPECT_FALSE(leavingRef);
}

// A template is content: destroying it, or one of its components, would leave
// every later copy broken.
TEST_F(DestroyTest, TemplatesAndTheirComponentsAreNotDestroyed) {
    GameObject& prototype = NewPrototype("Shell");
    Recorder& recorder = AddRecorder(prototype, "shell");

    engine.Destroy(prototype);
    engine.Destroy(recorder);
    engine.Tick(kFrame);

    EXPECT_FALSE(prototype.IsBeingDestroyed());
    EXPECT_FALSE(recorder.IsBeingDestroyed());
    EXPECT_EQ(prototype.GetComponent<Recorder>(), &recorder);
    EXPECT_TRUE(capture->Contains("The template 'Shell' cannot be destroyed."));
    EXPECT_TRUE(capture->Contains("A component of the template 'Shell' cannot be destroyed."));
    const std::size_t before = Calls().size();
    engine.Instantiate(prototype);
    EXPECT_EQ(CallsFrom(before), (std::vector<std::string>{"shell.Create", "shell.Enable"}));
}

}  // namespace
}  // namespace engine::test
