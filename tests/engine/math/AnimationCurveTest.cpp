/*
 * Checks cubic Hermite evaluation of keyed curves. Each key is written as time, value, inTangent,
 * outTangent, and a segment uses the left key's outTangent with the right key's inTangent. The
 * tests compare evaluated points with values worked out by hand, then cover key order, times
 * outside the keys, keys sharing a time, and curves with no key or one.
 */
#include "engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(AnimationCurve, FlatTangentsGiveSmoothStep) {
    const AnimationCurve curve({{0, 0, 0, 0}, {1, 1, 0, 0}});
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.5f);
    // With flat tangents the curve is 3t² - 2t³, so 0.25 gives 0.1875 - 0.03125 = 0.15625, and
    // 0.75 mirrors it as 1 - 0.15625.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.75f), 0.84375f);
}

TEST(AnimationCurve, TangentsAreScaledByTheIntervalLength) {
    // Interval of length 2 from value 1 to 3, outTangent 2 on the left, inTangent -1 on the right.
    // Hermite weights at s = 0.5 are 0.5, 0.125, 0.5, -0.125: 0.5 + 0.125*2*2 + 1.5 + 0.125*2*1.
    const AnimationCurve curve({{2, 1, 0, 2}, {4, 3, -1, 0}});
    EXPECT_FLOAT_EQ(curve.Evaluate(3), 2.75f);
    // At s = 0.25: 0.84375, 0.140625, 0.15625, -0.046875: 0.84375 + 0.5625 + 0.46875 + 0.09375.
    EXPECT_FLOAT_EQ(curve.Evaluate(2.5f), 1.96875f);
}

TEST(AnimationCurve, UsesTheSegmentAroundTheTimeAndSortsKeys) {
    // Keys are given out of order; evaluation relies on them being sorted by time. Flat tangents
    // make each segment's midpoint the average of its ends: 2 between 0 and 4, 7 between 4 and 10.
    const AnimationCurve curve({{2, 10, 0, 0}, {0, 0, 0, 0}, {1, 4, 0, 0}});
    ASSERT_EQ(curve.Keys().size(), 3u);
    EXPECT_FLOAT_EQ(curve.Keys()[0].time, 0);
    EXPECT_FLOAT_EQ(curve.Keys()[2].time, 2);
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 4);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 2);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 7);
}

TEST(AnimationCurve, HoldsEndValuesOutsideTheKeyedRange) {
    // The tangents are steep on purpose: extending the first one to time -10 would give 5 + 3 *
    // -11 = -28 instead of the held 5.
    const AnimationCurve curve({{1, 5, 3, 3}, {2, 8, 3, 3}});
    EXPECT_FLOAT_EQ(curve.Evaluate(-10), 5);
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 5);
    EXPECT_FLOAT_EQ(curve.Evaluate(2), 8);
    EXPECT_FLOAT_EQ(curve.Evaluate(99), 8);
}

TEST(AnimationCurve, KeysSharingATimeFormAStep) {
    const AnimationCurve curve({{0, 0, 0, 0}, {1, 0, 0, 0}, {1, 5, 0, 0}, {2, 5, 0, 0}});
    EXPECT_FLOAT_EQ(curve.Evaluate(0.999f), 0);
    // At the shared time the later key wins, so the step already has its new value there.
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 5);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 5);
}

TEST(AnimationCurve, EmptyAndSingleKey) {
    const AnimationCurve empty;
    EXPECT_TRUE(empty.Empty());
    EXPECT_EQ(empty.Evaluate(0.3f), 0);
    const AnimationCurve single({{4, 7, 1, 1}});
    EXPECT_FALSE(single.Empty());
    EXPECT_EQ(single.Evaluate(-1), 7);
    EXPECT_EQ(single.Evaluate(100), 7);
}

TEST(AnimationCurve, ConstantAndLinearHelpers) {
    const AnimationCurve constant = AnimationCurve::Constant(2.5f);
    ASSERT_EQ(constant.Keys().size(), 2u);
    EXPECT_FLOAT_EQ(constant.Keys()[1].time, 1);
    for (const float t : {-1.0f, 0.3f, 0.8f, 4.0f}) EXPECT_FLOAT_EQ(constant.Evaluate(t), 2.5f);

    // The slope is (4 - 10) / (3 - 1) = -3, and both inner tangents must equal it for the cubic to
    // become a straight line.
    const AnimationCurve linear = AnimationCurve::Linear(1, 10, 3, 4);
    EXPECT_FLOAT_EQ(linear.Keys()[0].outTangent, -3);
    EXPECT_FLOAT_EQ(linear.Keys()[1].inTangent, -3);
    for (const float t : {1.25f, 1.5f, 2.0f, 2.9f}) EXPECT_NEAR(linear.Evaluate(t), 10 - 3 * (t - 1), 1e-5f) << t;
    EXPECT_FLOAT_EQ(linear.Evaluate(0), 10);
    EXPECT_FLOAT_EQ(linear.Evaluate(5), 4);
}

}  // namespace
}  // namespace engine
