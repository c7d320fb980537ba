/*
 * Checks component lookup on an object, up through its parents and down through its children,
 * against a small fixed tree with one inactive branch. Each object carries a component that
 * answers with the object's name, so a list of labels shows both which objects a search reached
 * and in what order. Recorders are added where a test needs a type that only some objects have.
 */
#include "engine/Engine.h"
#include "tests/engine/core/EngineTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::test {
namespace {

// Deliberately not a Component: asking for it shows that a lookup can match an interface a
// component also implements.
class Named {
public:
    virtual ~Named() = default;
    virtual std::string Label() const = 0;
};

class NamedComponent : public Component, public Named {
public:
    std::string Label() const override { return GetGameObject().GetName(); }
    static void Reflect(TypeBuilder<NamedComponent>& type) { type.Name("NamedComponent"); }
};

std::vector<std::string> Labels(const std::vector<Named*>& found) {
    std::vector<std::string> labels;
    for (const Named* named : found) labels.push_back(named->Label());
    return labels;
}

// Root
// ├── A          (inactive)
// │   └── A1
// └── B
//     └── B1
class LookupTest : public EngineTest {
public:
    // The members below are built before this body runs, so the whole tree exists here. The type
    // is registered before the first component of it is added.
    LookupTest() {
        engine.Types().Register<NamedComponent>();
        for (GameObject* object : {&root, &a, &a1, &b, &b1}) object->AddComponent<NamedComponent>();
        a.SetActive(false);
    }

    GameObject& Child(const std::string& name, GameObject& parent) {
        return engine.CreateObject(name, &parent.GetTransform());
    }

    // Declaration order matters, because each object is created under one declared above it.
    GameObject& root = engine.CreateObject("Root");
    GameObject& a = Child("A", root);
    GameObject& a1 = Child("A1", a);
    GameObject& b = Child("B", root);
    GameObject& b1 = Child("B1", b);
};

TEST_F(LookupTest, FindsComponentsOnTheSameObjectByTypeOrInterface) {
    Recorder& first = AddRecorder(b, "first");
    Recorder& second = AddRecorder(b, "second");

    EXPECT_EQ(b.GetComponent<Recorder>(), &first);
    EXPECT_EQ(b.GetComponents<Recorder>(), (std::vector<Recorder*>{&first, &second}));
    EXPECT_EQ(b.GetComponent<Named>()->Label(), "B");
    EXPECT_EQ(first.GetComponent<Transform>(), &b.GetTransform());
    // The NamedComponent added earlier derives straight from Component, so the first Behaviour on
    // B is the first recorder.
    EXPECT_EQ(b.GetComponent<Behaviour>(), &first);
    EXPECT_EQ(root.GetComponent<Recorder>(), nullptr);
}

// The path searched from B1 is B1, B, Root. With no recorder on it the answer is null, not an
// error.
TEST_F(LookupTest, FindsTheNearestComponentAmongParents) {
    EXPECT_EQ(b1.GetComponentInParent<Recorder>(), nullptr);
    AddRecorder(root, "root");
    EXPECT_EQ(b1.GetComponentInParent<Named>()->Label(), "B1");  // itself first
    EXPECT_EQ(b1.GetComponentInParent<Recorder>()->label, "root");
}

TEST_F(LookupTest, SearchesChildrenDepthFirstInHierarchyOrder) {
    // A1 was never deactivated itself, yet it is left out along with its inactive parent. Passing
    // true brings the whole branch back in its place before B.
    EXPECT_EQ(Labels(root.GetComponentsInChildren<Named>()), (std::vector<std::string>{"Root", "B", "B1"}));
    EXPECT_EQ(Labels(root.GetComponentsInChildren<Named>(true)),
              (std::vector<std::string>{"Root", "A", "A1", "B", "B1"}));

    AddRecorder(a1, "hidden");
    AddRecorder(b1, "visible");
    EXPECT_EQ(root.GetComponentInChildren<Recorder>()->label, "visible");
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(true)->label, "hidden");
    // The starting object gets no exception: A is inactive, so the recorder below it is not found
    // without the flag.
    EXPECT_EQ(a.GetComponentInChildren<Recorder>(), nullptr);
}

}  // namespace
}  // namespace engine::test
