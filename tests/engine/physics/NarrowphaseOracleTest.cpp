// Box2D 2.4 is the oracle here: random shape pairs must overlap exactly when Box2D says they do,
// and our normals and contact points must match Box2D's manifolds.
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_polygon_shape.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/MathConstants.h"
#include "engine/math/Random.h"
#include "engine/physics/Narrowphase.h"

namespace engine {
namespace {

constexpr int kPairsPerKind = 20000;
// Box2D gives polygons a skin of 0.01 each, so pairs closer than about two skins to touching are
// ones where Box2D is meant to disagree.
constexpr float kNearTouching = 0.03f;
// Box2D clips against side planes widened by the skins, which moves clipped points a little.
constexpr float kPointTolerance = 0.05f;
const float kNormalTolerance = std::cos(0.5f * kDegToRad);

b2Vec2 ToBox2d(Vec2 v) { return {v.x, v.y}; }
Vec2 FromBox2d(b2Vec2 v) { return {v.x, v.y}; }

b2Transform TransformOf(const WorldCircle& circle) {
    b2Transform transform;
    transform.Set(ToBox2d(circle.center), 0);
    return transform;
}
b2Transform TransformOf(const WorldBox& box) {
    b2Transform transform;
    transform.Set(ToBox2d(box.center), box.angleRadians);
    return transform;
}

b2CircleShape Box2dShapeOf(const WorldCircle& circle) {
    b2CircleShape shape;
    shape.m_radius = circle.radius;
    return shape;
}
b2PolygonShape Box2dShapeOf(const WorldBox& box) {
    b2PolygonShape shape;
    shape.SetAsBox(box.halfExtents.x, box.halfExtents.y);
    return shape;
}

float CircleRadius(const WorldCircle& circle) { return circle.radius; }
float CircleRadius(const WorldBox&) { return 0; }

// The gap between shapes that are apart: Box2D's distance between the cores, without any skin.
template <typename A, typename B>
float GapBetween(const A& a, const B& b) {
    const auto shapeA = Box2dShapeOf(a);
    const auto shapeB = Box2dShapeOf(b);
    b2DistanceInput input;
    input.proxyA.Set(&shapeA, 0);
    input.proxyB.Set(&shapeB, 0);
    input.transformA = TransformOf(a);
    input.transformB = TransformOf(b);
    input.useRadii = false;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance - CircleRadius(a) - CircleRadius(b);
}

WorldCircle RandomCircle(Random& random) {
    return {{random.Range(-2.0f, 2.0f), random.Range(-2.0f, 2.0f)}, random.Range(0.1f, 1.5f)};
}
WorldBox RandomBox(Random& random) {
    return {{random.Range(-2.0f, 2.0f), random.Range(-2.0f, 2.0f)},
            {random.Range(0.05f, 1.5f), random.Range(0.05f, 1.5f)},
            random.Range(-kPi, kPi)};
}

// Box2D's manifold for the pair, as a world-space manifold with shape A and B in our order.
b2WorldManifold Box2dManifold(const WorldCircle& a, const WorldCircle& b) {
    const b2CircleShape shapeA = Box2dShapeOf(a);
    const b2CircleShape shapeB = Box2dShapeOf(b);
    b2Manifold manifold;
    b2CollideCircles(&manifold, &shapeA, TransformOf(a), &shapeB, TransformOf(b));
    b2WorldManifold world;
    world.Initialize(&manifold, TransformOf(a), shapeA.m_radius, TransformOf(b), shapeB.m_radius);
    world.normal *= manifold.pointCount > 0 ? 1.0f : 0.0f;
    return world;
}
// Box2D only collides a polygon with a circle, so its normal runs from the box to the circle.
b2WorldManifold Box2dManifold(const WorldCircle& a, const WorldBox& b) {
    const b2CircleShape shapeA = Box2dShapeOf(a);
    const b2PolygonShape shapeB = Box2dShapeOf(b);
    b2Manifold manifold;
    b2CollidePolygonAndCircle(&manifold, &shapeB, TransformOf(b), &shapeA, TransformOf(a));
    b2WorldManifold world;
    world.Initialize(&manifold, TransformOf(b), shapeB.m_radius, TransformOf(a), shapeA.m_radius);
    world.normal *= manifold.pointCount > 0 ? -1.0f : 0.0f;
    return world;
}
b2WorldManifold Box2dManifold(const WorldBox& a, const WorldBox& b) {
    const b2PolygonShape shapeA = Box2dShapeOf(a);
    const b2PolygonShape shapeB = Box2dShapeOf(b);
    b2Manifold manifold;
    b2CollidePolygons(&manifold, &shapeA, TransformOf(a), &shapeB, TransformOf(b));
    b2WorldManifold world;
    world.Initialize(&manifold, TransformOf(a), shapeA.m_radius, TransformOf(b), shapeB.m_radius);
    world.normal *= manifold.pointCount > 0 ? 1.0f : 0.0f;
    return world;
}

bool NearSomePointOf(Vec2 point, const b2WorldManifold& theirs) {
    for (const b2Vec2& candidate : theirs.points) {
        if (Distance(point, FromBox2d(candidate)) <= kPointTolerance) return true;
    }
    return false;
}

struct Tally {
    int overlapping = 0;
    int apart = 0;
    int nearTouching = 0;
};

template <typename A, typename B>
void ExpectAgreementWithBox2d(const A& a, const B& b, Tally& tally) {
    const bool overlaps = Overlaps(a, b);
    const ContactManifold ours = Collide(a, b);
    ASSERT_EQ(ours.pointCount > 0, overlaps);
    const float gap = overlaps ? ours.separation : GapBetween(a, b);
    if (std::fabs(gap) < kNearTouching) {
        ++tally.nearTouching;
        return;
    }
    const auto shapeA = Box2dShapeOf(a);
    const auto shapeB = Box2dShapeOf(b);
    ASSERT_EQ(overlaps, b2TestOverlap(&shapeA, 0, &shapeB, 0, TransformOf(a), TransformOf(b))) << "gap " << gap;
    if (!overlaps) {
        ++tally.apart;
        return;
    }
    ++tally.overlapping;
    const b2WorldManifold theirs = Box2dManifold(a, b);
    const Vec2 theirNormal = FromBox2d(theirs.normal);
    ASSERT_GE(Dot(ours.normal, theirNormal), kNormalTolerance) << ours.normal << " vs " << theirNormal;
    for (int i = 0; i < ours.pointCount; ++i) {
        ASSERT_TRUE(NearSomePointOf(ours.points[i], theirs)) << "point " << ours.points[i];
    }
}

// Every kind of pair must see plenty of both outcomes, or the comparison proves little.
void ExpectBothOutcomesCommon(const Tally& tally) {
    EXPECT_GT(tally.overlapping, kPairsPerKind / 5);
    EXPECT_GT(tally.apart, kPairsPerKind / 5);
    EXPECT_LT(tally.nearTouching, kPairsPerKind / 20);
}

template <typename MakeA, typename MakeB>
void CompareRandomPairs(std::uint64_t seed, MakeA makeA, MakeB makeB) {
    Random random(seed);
    Tally tally;
    for (int i = 0; i < kPairsPerKind; ++i) {
        const auto a = makeA(random);
        const auto b = makeB(random);
        ExpectAgreementWithBox2d(a, b, tally);
        if (testing::Test::HasFatalFailure()) {
            ADD_FAILURE() << "pair " << i;
            return;
        }
    }
    ExpectBothOutcomesCommon(tally);
}

TEST(NarrowphaseAgainstBox2d, CircleCircle) { CompareRandomPairs(11, RandomCircle, RandomCircle); }

TEST(NarrowphaseAgainstBox2d, CircleBox) { CompareRandomPairs(12, RandomCircle, RandomBox); }

TEST(NarrowphaseAgainstBox2d, BoxBox) { CompareRandomPairs(13, RandomBox, RandomBox); }

}  // namespace
}  // namespace engine
