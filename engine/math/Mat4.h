#pragma once

#include <ostream>

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace engine {

// Column-major: element (row, col) is m[col * 4 + row], translation lives in m[12..14].
struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Mat4 Identity() { return {}; }
    // Scales first, then rotates, then translates.
    static Mat4 TRS(Vec3 translation, Quat rotation, Vec3 scale);

    float At(int row, int col) const { return m[col * 4 + row]; }
};

Mat4 operator*(const Mat4& a, const Mat4& b);
// Treats the matrix as affine: the bottom row is ignored.
Vec3 MultiplyPoint(const Mat4& matrix, Vec3 point);
Vec3 MultiplyVector(const Mat4& matrix, Vec3 direction);
// Inverse of an affine matrix (any invertible 3x3 part). A singular matrix gives Identity.
Mat4 InverseAffine(const Mat4& matrix);

std::ostream& operator<<(std::ostream& out, const Mat4& matrix);

}  // namespace engine
