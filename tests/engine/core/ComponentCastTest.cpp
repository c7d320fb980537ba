#include "engine/core/ComponentCast.h"

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/core/EngineTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine::test {
namespace {

class Shouting {
public:
    virtual ~Shouting() = default;
};

class ShoutingRecorder : public Recorder, public Shouting {
public:
    ShoutingRecorder() : Recorder("shouting") {}
    static void Reflect(TypeBuilder<ShoutingRecorder>& type) { type.Name("ShoutingRecorder").Base<Recorder>(); }
};

using ComponentCastTest = EngineTest;

// The remembered answers are per class: asking again, in either order, must not
// carry one class's answer over to another.
TEST_F(ComponentCastTest, AnswersAsADynamicCastWouldForBasesDerivedClassesAndInterfaces) {
    engine.Types().Register<ShoutingRecorder>();
    GameObject& object = engine.CreateObject("Object");
    Component& plain = AddRecorder(object, "plain");
    auto& shouting = object.AddComponent<ShoutingRecorder>();
    Component& collider = object.AddComponent<CircleCollider>();
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(ComponentCast<Recorder>::From(plain), &plain);
        EXPECT_EQ(ComponentCast<Recorder>::From(shouting), &shouting);
        EXPECT_EQ(ComponentCast<Recorder>::From(collider), nullptr);
        EXPECT_EQ(ComponentCast<Shouting>::From(shouting), static_cast<Shouting*>(&shouting));
        EXPECT_EQ(ComponentCast<Shouting>::From(plain), nullptr);
        EXPECT_EQ(ComponentCast<Collider>::From(collider), &collider);
        EXPECT_EQ(ComponentCast<Rigidbody>::From(collider), nullptr);
        EXPECT_EQ(ComponentCast<Component>::From(object.GetTransform()), &object.GetTransform());
    }
}

// Component lookups go through the same remembered answers: the first match in
// the object's order, derived classes found by their base, interfaces by cross-cast.
TEST_F(ComponentCastTest, LookupsFindTheFirstMatchInOrder) {
    engine.Types().Register<ShoutingRecorder>();
    GameObject& object = engine.CreateObject("Object");
    object.AddComponent<CircleCollider>();
    auto& shouting = object.AddComponent<ShoutingRecorder>();
    Recorder& plain = AddRecorder(object, "plain");
    EXPECT_EQ(object.GetComponent<Recorder>(), &shouting);
    EXPECT_EQ(object.GetComponent<Shouting>(), static_cast<Shouting*>(&shouting));
    EXPECT_EQ(object.GetComponent<Rigidbody>(), nullptr);
    EXPECT_EQ(object.GetComponents<Recorder>(), (std::vector<Recorder*>{&shouting, &plain}));
    EXPECT_EQ(object.GetComponent<Transform>(), &object.GetTransform());
}

// Answers are kept per C++ class, not per registry: another engine that registers
// its types in another order must get the same answers.
TEST_F(ComponentCastTest, AnswersHoldAcrossEnginesThatRegisterInAnotherOrder) {
    Engine other;
    other.GetLog().ClearSinks();
    other.Types().Register<ShoutingRecorder>();
    GameObject& there = other.CreateObject("There");
    auto& shoutingThere = there.AddComponent<ShoutingRecorder>();
    Component& colliderThere = there.AddComponent<CircleCollider>();
    engine.Types().Register<ShoutingRecorder>();
    GameObject& here = engine.CreateObject("Here");
    Component& colliderHere = here.AddComponent<CircleCollider>();
    auto& shoutingHere = here.AddComponent<ShoutingRecorder>();
    EXPECT_EQ(ComponentCast<Shouting>::From(shoutingThere), static_cast<Shouting*>(&shoutingThere));
    EXPECT_EQ(ComponentCast<Shouting>::From(colliderHere), nullptr);
    EXPECT_EQ(ComponentCast<Shouting>::From(shoutingHere), static_cast<Shouting*>(&shoutingHere));
    EXPECT_EQ(ComponentCast<Shouting>::From(colliderThere), nullptr);
}

}  // namespace
}  // namespace engine::test
