/*
 * Checks that a box collider never hands out a stale world placement. PlacedBox sets up a parent
 * and child hierarchy and asks for the placement once, and each case then changes one input and
 * asks again. That answer must match, bit for bit, a placement computed directly from the current
 * transform, offset and size.
 */
#include "engine/physics/BoxCollider.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/physics/ShapePlacement.h"
#include "tests/engine/core/EngineTest.h"

namespace engine {
namespace {

// Compares representations, so 0.0 and -0.0 count as different and a NaN equals another with the
// same bits.
bool SameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

bool SameBox(const WorldBox& a, const WorldBox& b) {
    return SameBits(a.center.x, b.center.x) && SameBits(a.center.y, b.center.y) &&
           SameBits(a.halfExtents.x, b.halfExtents.x) && SameBits(a.halfExtents.y, b.halfExtents.y) &&
           SameBits(a.angleRadians, b.angleRadians);
}

// A box under a turned and scaled parent, placed once, so that it keeps its placement.
struct PlacedBox {
    // Members are initialised in the order they are declared, and box is built from object, so
    // object must stay declared before it.
    explicit PlacedBox(Engine& engine)
        : parent(engine.CreateObject("Parent")), other(engine.CreateObject("Other")),
          object(engine.CreateObject("Box")), box(object.AddComponent<BoxCollider>()) {
        parent.GetTransform().SetLocalPosition({1, 2, 0});
        parent.GetTransform().SetLocalRotation(RotationZ(30));
        parent.GetTransform().SetLocalScale({2, 1, 1});
        other.GetTransform().SetLocalPosition({-4, 0, 0});
        object.GetTransform().SetParent(&parent.GetTransform(), false);
        object.GetTransform().SetLocalPosition({0.5f, -1, 0});
        object.GetTransform().SetLocalRotation(RotationZ(10));
        box.SetSize({1.5f, 0.5f});
        box.SetOffset({0.25f, 0});
        // Makes the collider hold a placement before the change arrives. Without this call the
        // first request would come after the change, and a missed update could not show.
        box.PlacedShape();
    }

    // Goes around the collider's kept result by calling PlaceBox with the values as they are now.
    WorldBox Fresh() const {
        const Transform& transform = object.GetTransform();
        return PlaceBox(box.Offset(), box.Size(), XY(transform.Position()), ZAngle(transform.Rotation()),
                        XY(transform.LossyScale()));
    }

    GameObject& parent;
    GameObject& other;
    GameObject& object;
    BoxCollider& box;
};

using BoxPlacement = test::EngineTest;

// The box keeps its last placement while nothing it is made from changes; each change here,
// to the box, its object or anything above it, must show in the next placement.
TEST_F(BoxPlacement, FollowsEveryChangeOfWhatItIsMadeFrom) {
    struct Change {
        const char* name;
        std::function<void(PlacedBox&)> apply;
    };
    // The "Nothing" case checks plain reuse. "OffsetChanged" alters just the sign of a zero, from
    // 0 to -0.0f, which == would take for no change. "ObjectScaled" mirrors the box with a
    // negative y scale.
    const Change changes[] = {
        {"Nothing", [](PlacedBox&) {}},
        {"ObjectMoved", [](PlacedBox& b) { b.object.GetTransform().SetLocalPosition({0.5f, -0.75f, 0}); }},
        {"ObjectTurned", [](PlacedBox& b) { b.object.GetTransform().SetLocalRotation(RotationZ(-80)); }},
        {"ObjectScaled", [](PlacedBox& b) { b.object.GetTransform().SetLocalScale({1, -3, 1}); }},
        {"ParentMoved", [](PlacedBox& b) { b.parent.GetTransform().SetLocalPosition({1, 2.5f, 0}); }},
        {"ParentTurned", [](PlacedBox& b) { b.parent.GetTransform().SetLocalRotation(RotationZ(45)); }},
        {"ParentScaled", [](PlacedBox& b) { b.parent.GetTransform().SetLocalScale({0.5f, 1, 1}); }},
        {"Reparented", [](PlacedBox& b) { b.object.GetTransform().SetParent(&b.other.GetTransform(), false); }},
        {"OffsetChanged", [](PlacedBox& b) { b.box.SetOffset({0.25f, -0.0f}); }},
        {"SizeChanged", [](PlacedBox& b) { b.box.SetSize({1.5f, 2}); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        // A new set of objects for each change means every change meets a box placed exactly once,
        // with no effects left over from earlier cases.
        PlacedBox placed(engine);
        change.apply(placed);
        EXPECT_TRUE(SameBox(std::get<WorldBox>(placed.box.PlacedShape()), placed.Fresh()));
    }
}

}  // namespace
}  // namespace engine
