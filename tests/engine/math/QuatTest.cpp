/*
 * Checks how rotations are built, composed, measured and interpolated, mostly by turning known
 * vectors and comparing the result within a tolerance. The planar shortcuts are held to a stricter
 * rule: PlanarDirections supplies ordinary and extreme inputs, and Bits compares each result with
 * that of the general function. Exact equality is also asked for where a function must land on its
 * target or fall back to the identity. Angles are in degrees throughout.
 */
#include "engine/math/Quat.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "tests/engine/math/MathTestUtil.h"

namespace engine {
namespace {

using test::Near;
using test::SameRotation;

struct RotationCase {
    float degrees;
    Vec3 axis;
    Vec3 input;
    Vec3 expected;
};

class QuatRotatesVector : public testing::TestWithParam<RotationCase> {};

TEST_P(QuatRotatesVector, MatchesRightHandedRotation) {
    const RotationCase& c = GetParam();
    EXPECT_TRUE(Near(AngleAxis(c.degrees, c.axis) * c.input, c.expected));
}

// A quarter turn about +z takes +x to +y, which fixes the direction of positive angles. The turn
// by 120 about {5, 5, 5} moves each axis onto the next. The last case has a zero axis, which gives
// no direction to turn about, so the vector must come back unchanged.
INSTANTIATE_TEST_SUITE_P(Cases, QuatRotatesVector,
                         testing::Values(RotationCase{90, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
                                         RotationCase{-90, {0, 0, 1}, {1, 0, 0}, {0, -1, 0}},
                                         RotationCase{180, {0, 0, 1}, {1, 2, 3}, {-1, -2, 3}},
                                         RotationCase{90, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
                                         RotationCase{90, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
                                         // The axis is normalised, and its length must not scale the angle.
                                         RotationCase{120, {5, 5, 5}, {1, 0, 0}, {0, 1, 0}},
                                         RotationCase{45, {0, 0, 0}, {1, 2, 3}, {1, 2, 3}}));

TEST(Quat, CompositionAppliesRightOperandFirst) {
    const Quat aboutX = AngleAxis(90, Vec3::Right());
    const Quat aboutZ = RotationZ(90);
    const Vec3 v{0, 1, 0};
    EXPECT_TRUE(Near((aboutZ * aboutX) * v, aboutZ * (aboutX * v)));
    // The x turn acts first and takes +y to +z, which the z turn leaves alone. In the swapped
    // product below, the z turn takes +y to -x, which the x turn leaves alone.
    EXPECT_TRUE(Near((aboutZ * aboutX) * v, {0, 0, 1}));
    EXPECT_TRUE(Near((aboutX * aboutZ) * v, {-1, 0, 0}));
}

TEST(Quat, InverseUndoesRotationEvenWhenNotUnit) {
    const Quat q = AngleAxis(73, {1, -2, 0.5f});
    const Vec3 v{3, -1, 2};
    EXPECT_TRUE(Near(Inverse(q) * (q * v), v));
    // Doubling all four components keeps the orientation but makes the length 2. The conjugate
    // times this quaternion would be four times the identity, so a true inverse has to divide by
    // the squared length.
    const Quat scaled{q.x * 2, q.y * 2, q.z * 2, q.w * 2};
    EXPECT_TRUE(SameRotation(Inverse(scaled) * scaled, Quat::Identity()));
}

TEST(Quat, ZAngleCoversTheWholeTurn) {
    EXPECT_NEAR(ZAngle(RotationZ(30)), 30, 1e-4f);
    EXPECT_NEAR(ZAngle(RotationZ(-100)), -100, 1e-4f);
    // Angles past the half turn come back negative: 270 - 360 = -90.
    EXPECT_NEAR(ZAngle(RotationZ(270)), -90, 1e-4f);
    EXPECT_FLOAT_EQ(ZAngle(RotationZ(180)), 180);
    // Both half turns report +180, so the range includes 180 but not -180.
    EXPECT_FLOAT_EQ(ZAngle(RotationZ(-180)), 180);
    EXPECT_FLOAT_EQ(ZAngle(Quat::Identity()), 0);
}

TEST(Quat, LookRotationPointsForwardAndKeepsUp) {
    const Vec3 forward = Normalized(Vec3{1, 0, 1});
    const Quat q = LookRotation(forward, Vec3::Up());
    // Up is already perpendicular to this forward, so both directions can be met exactly.
    EXPECT_TRUE(Near(q * Vec3::Forward(), forward));
    EXPECT_TRUE(Near(q * Vec3::Up(), Vec3::Up()));

    // Up is not perpendicular: local +y ends up as its component orthogonal to forward.
    const Quat tilted = LookRotation({0, 0, 2}, {0, 1, 1});
    // Taking the part along z out of {0, 1, 1} leaves {0, 1, 0}, so local +y stays where it was.
    // The forward of length 2 shows that it need not be a unit vector.
    EXPECT_TRUE(Near(tilted * Vec3::Forward(), Vec3::Forward()));
    EXPECT_TRUE(Near(tilted * Vec3::Up(), Vec3::Up()));

    // The 2D case: looking down the view axis with a chosen up turns the object about z.
    const Vec3 up2d = Normalized(Vec3{-1, 1, 0});
    // {-1, 1} is +y turned 45 degrees counter-clockwise, hence the positive angle.
    EXPECT_TRUE(SameRotation(LookRotation(Vec3::Forward(), up2d), RotationZ(45)));
}

TEST(Quat, LookRotationDegenerateInputs) {
    EXPECT_EQ(LookRotation(Vec3::Zero()), Quat::Identity());
    // With forward along up, no perpendicular part of up is left to fix the roll. Only the forward
    // direction is therefore checked.
    const Quat parallel = LookRotation({0, 3, 0}, Vec3::Up());
    // A non-unit result would also stretch the vector, so this checks normalisation too.
    EXPECT_TRUE(Near(parallel * Vec3::Forward(), Vec3::Up()));
}

struct FromToCase {
    Vec3 from;
    Vec3 to;
    float expectedDegrees;
};

class QuatFromTo : public testing::TestWithParam<FromToCase> {};

TEST_P(QuatFromTo, MapsFromOntoToByTheShortestAngle) {
    const FromToCase& c = GetParam();
    const Quat q = FromToRotation(c.from, c.to);
    EXPECT_TRUE(Near(q * Normalized(c.from), Normalized(c.to)));
    // Mapping one vector onto another does not settle the rotation, as an extra twist about the
    // target would pass the check above. The total angle rules such twists out.
    EXPECT_NEAR(Angle(Quat::Identity(), q), c.expectedDegrees, 1e-2f);
}

// Opposite vectors have a zero cross product, so it yields no axis for the half turn. Three pairs,
// along x, y and z, make sure that whichever axis is picked still works.
INSTANTIATE_TEST_SUITE_P(Cases, QuatFromTo,
                         testing::Values(FromToCase{{1, 0, 0}, {0, 2, 0}, 90}, FromToCase{{1, 1, 0}, {1, 1, 0}, 0},
                                         FromToCase{{0, 0, 1}, {0, 1, 1}, 45}, FromToCase{{1, 0, 0}, {-1, 0, 0}, 180},
                                         FromToCase{{0, 1, 0}, {0, -1, 0}, 180},
                                         FromToCase{{0, 0, -1}, {0, 0, 1}, 180}));

TEST(Quat, FromToRotationWithZeroVectorIsIdentity) {
    EXPECT_EQ(FromToRotation(Vec3::Zero(), Vec3::Up()), Quat::Identity());
    EXPECT_EQ(FromToRotation(Vec3::Up(), Vec3::Zero()), Quat::Identity());
}

// Raw patterns tell 0 from -0, which == treats as equal, and let identical NaNs match, which ==
// never does.
std::array<std::uint32_t, 4> Bits(Quat q) {
    return {std::bit_cast<std::uint32_t>(q.x), std::bit_cast<std::uint32_t>(q.y), std::bit_cast<std::uint32_t>(q.z),
            std::bit_cast<std::uint32_t>(q.w)};
}

// Directions all round at lengths around one and far from it, the floats next to the axes and
// to the half turn, signed zeros, subnormals and what is not a number.
std::vector<Vec2> PlanarDirections() {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const float tiny = std::numeric_limits<float>::denorm_min();
    std::vector<Vec2> directions{{0.0f, 0.0f},  {-0.0f, 0.0f}, {0.0f, -0.0f}, {-0.0f, -0.0f}, {0.0f, 1.0f},
                                 {-0.0f, 1.0f}, {0.0f, -1.0f}, {-0.0f, -1.0f}, {1.0f, 0.0f},  {-1.0f, -0.0f},
                                 {tiny, 1.0f},  {-tiny, 1.0f}, {tiny, -1.0f}, {1.0f, -tiny},  {-1.0f, tiny},
                                 {nan, 1.0f},   {1.0f, nan},   {inf, 1.0f},   {1.0f, -inf},   {inf, inf}};
    // Squared, 0.7071 and 0.70711 fall on either side of 0.5, and 1.41421 and 1.4143 on either
    // side of 2. In float arithmetic the square of 1e-30 underflows to zero and that of 1e30
    // overflows to infinity.
    for (const float length : {1.0f, 0.70711f, 0.7071f, 1.41421f, 1.4143f, 1e-30f, 37.0f, 1e30f}) {
        // 7200 steps of 0.05 add up to 360, one whole turn.
        for (int i = 0; i < 7200; ++i) {
            const Vec2 unit = Rotated({0.0f, 1.0f}, 0.05f * static_cast<float>(i));
            directions.push_back(unit * length);
            directions.push_back(Normalized(unit * length));
        }
    }
    // Unit directions close to -y and +y, on both sides of the axis, since the half turn away from
    // up is where small rounding differences matter most.
    for (const float x : {1e-7f, 1e-4f, 0.5f}) {
        for (const float y : {-1.0f, -0.99999f, 1.0f}) {
            for (const float sign : {1.0f, -1.0f}) directions.push_back(Normalized(Vec2{sign * x, y}));
        }
    }
    return directions;
}

TEST(Quat, PlanarRotationsLandOnTheGeneralOnesBits) {
    for (const Vec2 direction : PlanarDirections()) {
        // Inputs that are not finite must match as well, so the planar form can replace the
        // general one without changing a single bit.
        EXPECT_EQ(Bits(PlanarLookRotation(direction)), Bits(LookRotation(Vec3::Forward(), ToVec3(direction))))
            << direction;
        EXPECT_EQ(Bits(PlanarFromUpRotation(direction)), Bits(FromToRotation(Vec3::Up(), ToVec3(direction))))
            << direction;
    }
}

TEST(Quat, PlanarTurnsLandOnTheGeneralTurnsBits) {
    const std::vector<Vec2> directions = PlanarDirections();
    // These go beyond clean planar headings: one has a small x part, {0, 0, 0.1, 0.1} is far from
    // unit length, and others carry negative zeros or a w of -1.
    std::vector<Quat> headings{Quat{0.0f, 0.0f, 0.6f, 0.8f}, Quat{-0.0f, -0.0f, -0.6f, 0.8f}, Quat{1e-30f, 0.0f, 0.6f, 0.8f},
                               Quat{0.0f, 0.0f, 1e-30f, -1.0f}, Quat{0.0f, 0.0f, 0.1f, 0.1f}, Quat{}};
    // Each heading is paired with each other one below, so the cost grows with the square of their
    // number. Taking one in 97 of the 115238 directions adds 1189 headings; with the six above
    // that makes about 8.6 million comparisons.
    for (std::size_t i = 0; i < directions.size(); i += 97) headings.push_back(PlanarLookRotation(directions[i]));
    for (const Quat from : headings) {
        for (const Quat to : headings) {
            for (const float step : {-1.0f, 0.0f, 1e-6f, 3.0f, 45.0f, 180.0f}) {
                EXPECT_EQ(Bits(PlanarRotateTowards(from, to, step)), Bits(RotateTowards(from, to, step)))
                    << from << " toward " << to << " by " << step;
            }
        }
    }
}

TEST(Quat, AngleIgnoresSignAndStaysWithinHalfTurn) {
    const Quat q = RotationZ(40);
    EXPECT_NEAR(Angle(q, Quat{-q.x, -q.y, -q.z, -q.w}), 0, 1e-3f);
    // Going from -170 to 170 directly is 340 degrees, so the short way round is 20.
    EXPECT_NEAR(Angle(RotationZ(-170), RotationZ(170)), 20, 1e-3f);
    EXPECT_NEAR(Angle(RotationZ(0), RotationZ(180)), 180, 1e-3f);
}

TEST(Quat, RotateTowardsStepsByAtMostTheLimit) {
    const Quat from = RotationZ(10);
    const Quat to = RotationZ(100);
    const Quat step = RotateTowards(from, to, 30);
    EXPECT_NEAR(Angle(from, step), 30, 1e-3f);
    EXPECT_NEAR(ZAngle(step), 40, 1e-3f);

    // When the limit covers the remaining 90 degrees, the target itself must come back, not a
    // value close to it.
    EXPECT_EQ(RotateTowards(from, to, 90), to);
    EXPECT_EQ(RotateTowards(from, to, 500), to);
    // A negative step must not turn away from the target.
    EXPECT_TRUE(SameRotation(RotateTowards(from, to, -5), from));
}

TEST(Quat, RotateTowardsReachesTargetInWholeSteps) {
    const Quat to = LookRotation({1, 2, -3}, {0, 0, 1});
    Quat current = Quat::Identity();
    int steps = 0;
    // The loop ends only on exact equality. The cap of 100 keeps it finite should the last step
    // land merely near the target.
    while (current != to && steps < 100) {
        current = RotateTowards(current, to, 10);
        ++steps;
    }
    EXPECT_EQ(current, to);
    // The last step may be a partial one: an angle of 95 would take nine full steps and one of 5,
    // ten in all.
    EXPECT_EQ(steps, static_cast<int>(std::ceil(Angle(Quat::Identity(), to) / 10)));
}

TEST(Quat, SlerpClampsAndTakesShortestPath) {
    const Quat a = RotationZ(-20);
    const Quat b = RotationZ(60);
    // The arc from -20 to 60 is 80 degrees, and a quarter of it is 20, which ends at 0.
    EXPECT_NEAR(ZAngle(Slerp(a, b, 0.25f)), 0, 1e-3f);
    EXPECT_TRUE(SameRotation(Slerp(a, b, -1), a));
    EXPECT_TRUE(SameRotation(Slerp(a, b, 2), b));
    // b negated is the same orientation; the result must not swing the long way round.
    const Quat negatedB{-b.x, -b.y, -b.z, -b.w};
    EXPECT_NEAR(ZAngle(Slerp(a, negatedB, 0.5f)), 20, 1e-3f);
    // The short way between these headings crosses the half turn, so the middle is 180 and not 0.
    EXPECT_NEAR(ZAngle(Slerp(RotationZ(170), RotationZ(-170), 0.5f)), 180, 1e-3f);
}

}  // namespace
}  // namespace engine
