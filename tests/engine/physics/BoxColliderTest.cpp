/*
 * Checks that the world-space box a BoxCollider hands out matches the one PlaceBox computes from
 * the current offset, size and transform. The first test has the collider place itself, changes
 * one input and asks again, which would expose an outdated result. The second gives boxes, most of
 * them with a zero offset, unusual positions, rotations and scales. In both, SameBox decides and
 * allows no tolerance.
 */
#include "engine/physics/BoxCollider.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/physics/ShapePlacement.h"
#include "tests/engine/core/EngineTest.h"

namespace engine {
namespace {

// Compares patterns because == would accept 0 for -0 and would reject a NaN compared with itself.
bool SameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

bool SameBox(const WorldBox& a, const WorldBox& b) {
    return SameBits(a.center.x, b.center.x) && SameBits(a.center.y, b.center.y) &&
           SameBits(a.halfExtents.x, b.halfExtents.x) && SameBits(a.halfExtents.y, b.halfExtents.y) &&
           SameBits(a.angleRadians, b.angleRadians);
}

// A box under a turned and scaled parent, placed once, so that it keeps its placement.
struct PlacedBox {
    explicit PlacedBox(Engine& engine)
        : parent(engine.CreateObject("Parent")), other(engine.CreateObject("Other")),
          object(engine.CreateObject("Box")), box(object.AddComponent<BoxCollider>()) {
        // The parent's uneven scale and its turn both feed into the child's placement, so a change
        // to either must show in the box.
        parent.GetTransform().SetLocalPosition({1, 2, 0});
        parent.GetTransform().SetLocalRotation(RotationZ(30));
        parent.GetTransform().SetLocalScale({2, 1, 1});
        other.GetTransform().SetLocalPosition({-4, 0, 0});
        object.GetTransform().SetParent(&parent.GetTransform(), false);
        // Set after the parent, so these values are relative to it whatever the call above did to
        // the local pose.
        object.GetTransform().SetLocalPosition({0.5f, -1, 0});
        object.GetTransform().SetLocalRotation(RotationZ(10));
        box.SetSize({1.5f, 0.5f});
        box.SetOffset({0.25f, 0});
        // The result is dropped on purpose. Without this call the request after a change would be
        // the first one, and an outdated placement could not show up.
        box.PlacedShape();
    }

    // Reads the collider's and the transform's current values and places the box anew, bypassing
    // whatever the collider has kept.
    WorldBox Fresh() const {
        const Transform& transform = object.GetTransform();
        return PlaceBox(box.Offset(), box.Size(), XY(transform.Position()), ZAngle(transform.Rotation()),
                        XY(transform.LossyScale()));
    }

    // The engine creates these objects and this struct only refers to them, so it must not outlive
    // the engine.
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
    // "Nothing" covers the plain repeat, where the kept placement must still be right.
    // "OffsetChanged" only turns the y offset from 0 into -0, a change that a comparison with ==
    // would miss.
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
        // Built again for each change, so that every one is tested alone against a box that has
        // already been placed.
        PlacedBox placed(engine);
        change.apply(placed);
        EXPECT_TRUE(SameBox(std::get<WorldBox>(placed.box.PlacedShape()), placed.Fresh()));
    }
}

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// A box on its object's origin skips turning its offset; the centre must keep every bit the
// turned offset would have left, at the edges of that shortcut's guards: zero coordinates of
// either sign, rotations that are not unit quaternions, positions and scales that are not finite.
TEST_F(BoxPlacement, OnItsOriginKeepsEveryBitOfTheFullPlacement) {
    struct Edge {
        const char* name;
        Vec2 offset;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    const Quat turned = RotationZ(37);
    // A zero offset can still affect the centre. Zero times an infinite scale is NaN, and adding
    // +0 to a coordinate of -0 gives +0, which differs in the sign bit. "WithOffset" is the
    // ordinary case, where the offset really has to be turned.
    const Edge edges[] = {
        {"OnOrigin", {0, 0}, {1.5f, -2.25f, 0}, turned, {1, 1, 1}},
        {"NegativeZeroOffset", {-0.0f, 0}, {-3, 4, 0}, RotationZ(200), {2, -1, 1}},
        {"ZeroX", {0, 0}, {0, 4, 0}, RotationZ(135), {1, 1, 1}},
        {"NegativeZeroY", {0, 0}, {2, -0.0f, 0}, RotationZ(-90), {1, 1, 1}},
        {"InfiniteScale", {0, 0}, {2, 3, 0}, turned, {kInfinity, 1, 1}},
        {"NaNScale", {0, 0}, {1, 2, 0}, turned, {1, kNaN, 1}},
        {"RotationPastTwo", {0, 0}, {1, 2, 0}, {0, 0, 2.5f, 1}, {1, 1, 1}},
        {"NaNRotation", {0, 0}, {1, 2, 0}, {0, kNaN, 0, 1}, {1, 1, 1}},
        {"InfinitePosition", {0, 0}, {kInfinity, 1, 0}, turned, {1, 1, 1}},
        {"NaNPosition", {0, 0}, {1, kNaN, 0}, turned, {1, 1, 1}},
        {"WithOffset", {0.5f, -0.25f}, {2, 3, 0}, turned, {1.5f, 1, 1}},
    };
    for (const Edge& edge : edges) {
        SCOPED_TRACE(edge.name);
        // The object gets no parent, so the values set here are not combined with those of another
        // transform.
        GameObject& object = engine.CreateObject("Box");
        Transform& transform = object.GetTransform();
        transform.SetLocalPosition(edge.position);
        transform.SetLocalRotation(edge.rotation);
        transform.SetLocalScale(edge.scale);
        auto& box = object.AddComponent<BoxCollider>();
        box.SetSize({1.5f, 0.5f});
        box.SetOffset(edge.offset);
        // Reads position, rotation and scale back from the transform rather than from the table,
        // so that whatever the transform does to odd values affects both sides alike.
        const WorldBox full = PlaceBox(edge.offset, box.Size(), XY(transform.Position()), ZAngle(transform.Rotation()),
                                       XY(transform.LossyScale()));
        EXPECT_TRUE(SameBox(std::get<WorldBox>(box.PlacedShape()), full));
    }
}

}  // namespace
}  // namespace engine
