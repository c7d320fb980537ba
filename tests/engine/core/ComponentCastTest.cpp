#include "engine/core/ComponentCast.h"

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/core/EngineTest.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace engine::test
