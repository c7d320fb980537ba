/*
 * Checks building, applying, multiplying and inverting 4x4 transform matrices. Matrices are made
 * from a translation, a rotation and a scale, then applied to points, which are translated, or to
 * vectors, which are not. Results that pass through rotations are compared within a tolerance
 * because of rounding.
 */
#include "engine/math/Mat4.h"

#include <gtest/gtest.h>

#include "tests/engine/math/MathTestUtil.h"

namespace engine {
namespace {

using test::Near;

TEST(Mat4, DefaultIsIdentityStoredColumnMajor) {
    const Mat4 translation = Mat4::TRS({4, 5, 6}, Quat::Identity(), Vec3::One());
    // Column-major storage puts row r, column c at index c * 4 + r, so the x translation at row 0,
    // column 3 is m[12].
    EXPECT_FLOAT_EQ(translation.m[12], 4);
    EXPECT_FLOAT_EQ(translation.At(1, 3), 5);
    const Mat4 identity;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) EXPECT_FLOAT_EQ(identity.At(row, col), row == col ? 1.0f : 0.0f);
    }
}

TEST(Mat4, TrsScalesThenRotatesThenTranslates) {
    const Mat4 m = Mat4::TRS({10, 20, 0}, RotationZ(90), {2, 3, 1});
    // The point scales to (2, 0, 0), turns to (0, 2, 0) and moves to (10, 22, 0). Another order of
    // steps would give a different result.
    EXPECT_TRUE(Near(MultiplyPoint(m, {1, 0, 0}), {10, 22, 0}));
    EXPECT_TRUE(Near(MultiplyPoint(m, {0, 1, 0}), {7, 20, 0}));
    EXPECT_TRUE(Near(MultiplyVector(m, {0, 1, 0}), {-3, 0, 0}));
}

TEST(Mat4, ProductComposesRightOperandFirst) {
    // Both transforms rotate and the child scales unevenly, so swapping the operands would not
    // give the same point by chance.
    const Mat4 parent = Mat4::TRS({1, 2, 3}, AngleAxis(30, {0, 1, 1}), {2, 2, 2});
    const Mat4 child = Mat4::TRS({-4, 0, 1}, RotationZ(-70), {1, 0.5f, 3});
    const Vec3 p{0.5f, -2, 7};
    EXPECT_TRUE(Near(MultiplyPoint(parent * child, p), MultiplyPoint(parent, MultiplyPoint(child, p)), 1e-4f));
}

struct TrsCase {
    Vec3 translation;
    Quat rotation;
    Vec3 scale;
};

class Mat4InverseAffine : public testing::TestWithParam<TrsCase> {};

TEST_P(Mat4InverseAffine, RoundTripsPointsAndVectors) {
    const TrsCase& c = GetParam();
    const Mat4 m = Mat4::TRS(c.translation, c.rotation, c.scale);
    const Mat4 inverse = InverseAffine(m);
    const Vec3 p{1.5f, -2, 0.25f};
    EXPECT_TRUE(Near(MultiplyPoint(inverse, MultiplyPoint(m, p)), p, 1e-4f));
    // Applies the inverse first, the opposite order to the point check above, so both directions
    // are covered.
    EXPECT_TRUE(Near(MultiplyVector(m, MultiplyVector(inverse, p)), p, 1e-4f));
    const Mat4 product = m * inverse;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) EXPECT_NEAR(product.At(row, col), row == col ? 1.0f : 0.0f, 1e-5f);
    }
}

// The cases range from translation alone to uneven scale with a tilted axis, and end with a
// negative scale, which mirrors and makes the determinant negative.
INSTANTIATE_TEST_SUITE_P(Cases, Mat4InverseAffine,
                         testing::Values(TrsCase{{3, -4, 5}, Quat::Identity(), {1, 1, 1}},
                                         TrsCase{{0, 7, 0}, RotationZ(33), {2, 0.5f, 1}},
                                         TrsCase{{1, 2, 3}, AngleAxis(80, {1, 2, -1}), {4, 0.25f, 3}},
                                         TrsCase{{-2, 0, 9}, AngleAxis(-45, {0, 1, 0}), {-1, 2, 1}}));

TEST(Mat4, InverseOfSingularMatrixIsIdentity) {
    // A zero y scale flattens space onto a plane, so no inverse exists and the identity is
    // returned in full, without the translation.
    const Mat4 flattened = Mat4::TRS({1, 2, 3}, RotationZ(20), {1, 0, 1});
    const Mat4 inverse = InverseAffine(flattened);
    for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(inverse.m[i], Mat4::Identity().m[i]);
}

}  // namespace
}  // namespace engine
