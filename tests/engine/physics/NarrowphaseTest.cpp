#include "engine/physics/Narrowphase.h"

#include <gtest/gtest.h>

#include "tests/engine/math/MathTestUtil.h"

#include <cmath>

#include "engine/math/MathConstants.h"
#include "engine/physics/BoxFrame.h"

namespace engine {
namespace {

using test::ExpectNear;

// Applies to separations; normals and points go through ExpectNear instead.
constexpr float kTolerance = 1e-5f;
const float kHalfDiagonal = std::sqrt(2.0f);  // corner distance of a 45-degree turned unit half-extent box

// A row with pointCount 0 leaves normal, separation and point empty, because the test returns
// before it reads them.
struct CircleCircleCase {
    const char* name;
    WorldCircle a;
    WorldCircle b;
    int pointCount;
    Vec2 normal;
    float separation;
    Vec2 point;
};

class CircleCircle : public testing::TestWithParam<CircleCircleCase> {};

// The count is asserted before points[0] is read, so a missing contact stops the test instead of
// comparing an unset point. A bare touch counts as overlap here.
TEST_P(CircleCircle, ReportsNormalFromAToBAndPointBetweenSurfaces) {
    const CircleCircleCase& c = GetParam();
    EXPECT_EQ(Overlaps(c.a, c.b), c.pointCount > 0);
    const ContactManifold manifold = Collide(c.a, c.b);
    ASSERT_EQ(manifold.pointCount, c.pointCount);
    if (c.pointCount == 0) return;
    ExpectNear(manifold.normal, c.normal);
    EXPECT_NEAR(manifold.separation, c.separation, kTolerance);
    ExpectNear(manifold.points[0], c.point);
}

// In "Overlapping" the centers are 2 apart and the radii add up to 3, so the separation is -1.
// Along the normal (-1, 0) the surface of a is at x = -1 and that of b at x = 0, which puts the
// point at -0.5. "Contained" works the same way: 1 - 4.5 = -3.5, with surfaces at 0.5 and 4 and
// the point at 2.25.
INSTANTIATE_TEST_SUITE_P(
    Cases, CircleCircle,
    testing::Values(CircleCircleCase{"Apart", {{0, 0}, 1}, {{3.5f, 0}, 2}, 0, {}, 0, {}},
                    CircleCircleCase{"Touching", {{0, 0}, 1}, {{0, 3}, 2}, 1, {0, 1}, 0, {0, 1}},
                    CircleCircleCase{"Overlapping", {{0, 0}, 1}, {{-2, 0}, 2}, 1, {-1, 0}, -1, {-0.5f, 0}},
                    CircleCircleCase{"Contained", {{1, 0}, 0.5f}, {{0, 0}, 4}, 1, {-1, 0}, -3.5f, {2.25f, 0}},
                    // Concentric circles still get a unit normal, the fixed "up".
                    CircleCircleCase{"Concentric", {{2, 2}, 1}, {{2, 2}, 1}, 1, {0, 1}, -2, {2, 2}}),
    [](const testing::TestParamInfo<CircleCircleCase>& info) { return std::string(info.param.name); });

struct CircleBoxCase {
    const char* name;
    WorldCircle circle;
    WorldBox box;
    int pointCount;
    Vec2 normal;  // from the circle to the box
    float separation;
    Vec2 point;
};

class CircleBox : public testing::TestWithParam<CircleBoxCase> {};

TEST_P(CircleBox, ReportsNormalFromCircleToBox) {
    const CircleBoxCase& c = GetParam();
    EXPECT_EQ(Overlaps(c.circle, c.box), c.pointCount > 0);
    const ContactManifold manifold = Collide(c.circle, c.box);
    ASSERT_EQ(manifold.pointCount, c.pointCount);
    if (c.pointCount == 0) return;
    ExpectNear(manifold.normal, c.normal);
    EXPECT_NEAR(manifold.separation, c.separation, kTolerance);
    ExpectNear(manifold.points[0], c.point);
}

// WorldBox takes half extents, so this box spans -1 to 1 on both axes.
const WorldBox kUnitBox{{0, 0}, {1, 1}, 0};
// Turned by 45 degrees, its corners lie on the axes at distance kHalfDiagonal, while its faces
// stay at distance 1 from the center along the diagonals.
const WorldBox kDiamond{{0, 0}, {1, 1}, 45 * kDegToRad};

// For "CenterInside" the right face at x = 1 is nearest, 0.5 from the center. Leaving through it
// takes that 0.5 plus the radius 0.25, hence -0.75, and the point lies midway between the circle's
// far side at 0.25 and the face at 1. "BesideFaceOfTurnedBox" is apart because its center is about
// 1.70 from the origin along the diagonal, which leaves 0.70 to the face, more than the radius
// 0.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, CircleBox,
    testing::Values(CircleBoxCase{"TouchingFace", {{-2, 0.5f}, 1}, kUnitBox, 1, {1, 0}, 0, {-1, 0.5f}},
                    CircleBoxCase{"OverlappingFace", {{0.25f, 1.5f}, 1}, kUnitBox, 1, {0, -1}, -0.5f, {0.25f, 0.75f}},
                    // Near a corner the normal runs from the corner to the center, not along a face.
                    CircleBoxCase{"OverlappingCorner",
                                  {{2, 2}, 1.5f},
                                  kUnitBox,
                                  1,
                                  {-kHalfDiagonal / 2, -kHalfDiagonal / 2},
                                  kHalfDiagonal - 1.5f,
                                  {(3 - 1.5f / kHalfDiagonal) / 2, (3 - 1.5f / kHalfDiagonal) / 2}},
                    CircleBoxCase{"ApartFromCornerWithTouchingBounds", {{1.9f, 1.9f}, 1}, kUnitBox, 0, {}, 0, {}},
                    // Inside the box the circle leaves through the nearest face.
                    CircleBoxCase{
                        "CenterInside", {{0.5f, -0.25f}, 0.25f}, kUnitBox, 1, {-1, 0}, -0.75f, {0.625f, -0.25f}},
                    CircleBoxCase{"OverlappingCornerOfTurnedBox",
                                  {{0, kHalfDiagonal + 0.5f}, 0.6f},
                                  kDiamond,
                                  1,
                                  {0, -1},
                                  -0.1f,
                                  {0, kHalfDiagonal - 0.05f}},
                    CircleBoxCase{"BesideFaceOfTurnedBox", {{1.2f, 1.2f}, 0.5f}, kDiamond, 0, {}, 0, {}}),
    [](const testing::TestParamInfo<CircleBoxCase>& info) { return std::string(info.param.name); });

// The first pointCount entries of points are compared by index, so a row also fixes the order in
// which Collide returns them.
struct BoxBoxCase {
    const char* name;
    WorldBox a;
    WorldBox b;
    int pointCount;
    Vec2 normal;
    float separation;
    Vec2 points[2];
};

class BoxBox : public testing::TestWithParam<BoxBoxCase> {};

TEST_P(BoxBox, ClipsIncidentFaceAgainstReferenceFace) {
    const BoxBoxCase& c = GetParam();
    EXPECT_EQ(Overlaps(c.a, c.b), c.pointCount > 0);
    const ContactManifold manifold = Collide(c.a, c.b);
    ASSERT_EQ(manifold.pointCount, c.pointCount);
    if (c.pointCount == 0) return;
    ExpectNear(manifold.normal, c.normal);
    EXPECT_NEAR(manifold.separation, c.separation, kTolerance);
    for (int i = 0; i < c.pointCount; ++i) ExpectNear(manifold.points[i], c.points[i]);
}

// Asks whether there is contact in both orders, but compares neither the exact number of points
// nor their places.
TEST_P(BoxBox, SwappingTheBoxesReversesTheNormal) {
    const BoxBoxCase& c = GetParam();
    const ContactManifold forward = Collide(c.a, c.b);
    const ContactManifold backward = Collide(c.b, c.a);
    ASSERT_EQ(backward.pointCount > 0, forward.pointCount > 0);
    if (forward.pointCount == 0) return;
    ExpectNear(backward.normal, -forward.normal);
    EXPECT_NEAR(backward.separation, forward.separation, kTolerance);
}

// In "SideBySide" the top of a is at y = 1 and the bottom of b at 0.75, giving -0.25 and points at
// 0.875. In "CornerIntoFace" the lowest corner is at 1 - 0.1 = 0.9, so the point is at 0.95.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoxBox,
    testing::Values(
        BoxBoxCase{"Apart", kUnitBox, {{2.5f, 0}, {1, 1}, 0}, 0, {}, 0, {}},
        // The clipped incident face keeps only the part over the reference face: x in [1.5, 2].
        BoxBoxCase{"SideBySide",
                   {{0, 0}, {2, 1}, 0},
                   {{2.5f, 1.75f}, {1, 1}, 0},
                   2,
                   {0, 1},
                   -0.25f,
                   {{1.5f, 0.875f}, {2, 0.875f}}},
        BoxBoxCase{"TouchingEdges", kUnitBox, {{2, 0.5f}, {1, 1}, 0}, 2, {1, 0}, 0, {{1, -0.5f}, {1, 1}}},
        BoxBoxCase{
            "Contained", {{0, 0}, {3, 3}, 0}, {{0.5f, 0}, {1, 1}, 0}, 2, {1, 0}, -3.5f, {{1.25f, -1}, {1.25f, 1}}},
        // A 45-degree box standing on its corner dips into the top face: one point under the corner.
        BoxBoxCase{"CornerIntoFace",
                   kUnitBox,
                   {{0.25f, 1 + kHalfDiagonal - 0.1f}, {1, 1}, 45 * kDegToRad},
                   1,
                   {0, 1},
                   -0.1f,
                   {{0.25f, 0.95f}}},
        // Bounds overlap, but the turned box's face separates them.
        BoxBoxCase{"DiagonallyApart", kUnitBox, {{2.2f, 2.2f}, {1, 1}, 45 * kDegToRad}, 0, {}, 0, {}}),
    [](const testing::TestParamInfo<BoxBoxCase>& info) { return std::string(info.param.name); });

// Resting a turned box on a face by its lowest corner is a touch to within rounding, which is
// where a clipped face can come out a hair outside; Collide must still agree with Overlaps.
TEST(BoxBoxTouch, CollideReportsAPointWheneverOverlapsSaysTheyTouch) {
    const WorldBox floor{{0.3f, -0.2f}, {1, 1}, 0};
    int touching = 0;
    for (int step = 0; step < 400; ++step) {
        // The 400 steps sweep the angle from -1.5 to about 1.49 radians, while the half width
        // grows from 0.3 to about 0.7.
        const float angle = -1.5f + 0.0075f * static_cast<float>(step);
        const Vec2 halfExtents{0.3f + 0.001f * static_cast<float>(step), 0.7f};
        // Height of the center above the lowest corner of the turned box. At angle 0 it is just
        // halfExtents.y, 0.7.
        const float reachDown = halfExtents.x * std::fabs(std::sin(angle)) + halfExtents.y * std::fabs(std::cos(angle));
        const WorldBox resting{
            {floor.center.x + 0.4f, floor.center.y + floor.halfExtents.y + reachDown}, halfExtents, angle};
        // Rounding decides whether a given step touches, so the answer of Overlaps is taken as the
        // expectation for both argument orders.
        const bool overlaps = Overlaps(floor, resting);
        touching += overlaps ? 1 : 0;
        ASSERT_EQ(Collide(floor, resting).pointCount > 0, overlaps) << "angle " << angle;
        ASSERT_EQ(Collide(resting, floor).pointCount > 0, overlaps) << "angle " << angle;
    }
    // Without enough touching steps the loop could pass by comparing one "apart" with another.
    EXPECT_GT(touching, 100);
}

// The overlap test takes the gap along each axis of the box and Collide the nearest point in it;
// circles crossing the surface of a turned box on every side and corner, in steps of a few units
// in the last place, must find the two agreeing on every one.
TEST(CircleBoxTouch, CollideReportsAPointWheneverOverlapsSaysTheyTouch) {
    const WorldBox box{{0.3f, -0.2f}, {0.8f, 0.45f}, 0.6f};
    const BoxFrame frame = FrameOf(box);
    const float radius = 0.25f;
    int touching = 0;
    int apart = 0;
    for (const Vec2 local :
         {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}, Vec2{1, 1}, Vec2{-1, -1}, Vec2{0.3f, 1}}) {
        const Vec2 surface{local.x * box.halfExtents.x, local.y * box.halfExtents.y};
        const Vec2 outward = Normalized(local);
        for (int step = -40; step <= 40; ++step) {
            const float reach = radius * (1.0f + 1e-7f * static_cast<float>(step));
            const WorldCircle circle{frame.center + surface.x * frame.axisX + surface.y * frame.axisY +
                                         reach * (outward.x * frame.axisX + outward.y * frame.axisY),
                                     radius};
            const bool overlaps = Overlaps(circle, box);
            (overlaps ? touching : apart) += 1;
            ASSERT_EQ(Collide(circle, box).pointCount > 0, overlaps) << local.x << " " << local.y << " " << step;
        }
    }
    EXPECT_GT(touching, 100);
    EXPECT_GT(apart, 100);
}

// The circle reaches x = -0.5 and the box begins at -1, so both orders must give -0.5, with
// opposite normals.
TEST(ShapeDispatch, OrdersTheNormalByArgumentWhicheverKindComesFirst) {
    const Shape circle = WorldCircle{{-2, 0.5f}, 1.5f};
    const Shape box = kUnitBox;
    EXPECT_TRUE(Overlaps(circle, box));
    EXPECT_TRUE(Overlaps(box, circle));
    ExpectNear(Collide(circle, box).normal, {1, 0});
    ExpectNear(Collide(box, circle).normal, {-1, 0});
    EXPECT_NEAR(Collide(box, circle).separation, -0.5f, kTolerance);
}

}  // namespace
}  // namespace engine
