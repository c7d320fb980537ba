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
    void SetColumn(int col, Vec3 v) {
        m[col * 4 + 0] = v.x;
        m[col * 4 + 1] = v.y;
        m[col * 4 + 2] = v.z;
    }
};

// The placement of every transform and every drawn shape goes through these, so
// they are inline.
inline Mat4 Mat4::TRS(Vec3 translation, Quat rotation, Vec3 scale) {
    Mat4 result;
    result.SetColumn(0, rotation * Vec3{scale.x, 0, 0});
    result.SetColumn(1, rotation * Vec3{0, scale.y, 0});
    result.SetColumn(2, rotation * Vec3{0, 0, scale.z});
    result.SetColumn(3, translation);
    return result;
}

Mat4 operator*(const Mat4& a, const Mat4& b);
// Entry (row, col) of a * b, summed in the order the whole product sums it, so that a column
// derived alone equals the product's bit for bit.
inline float ProductEntry(const Mat4& a, const Mat4& b, int row, int col) {
    float sum = 0.0f;
    for (int k = 0; k < 4; ++k) sum += a.At(row, k) * b.At(k, col);
    return sum;
}
// Treats the matrix as affine: the bottom row is ignored.
inline Vec3 MultiplyVector(const Mat4& matrix, Vec3 direction) {
    const float* m = matrix.m;
    return {m[0] * direction.x + m[4] * direction.y + m[8] * direction.z,
            m[1] * direction.x + m[5] * direction.y + m[9] * direction.z,
            m[2] * direction.x + m[6] * direction.y + m[10] * direction.z};
}
inline Vec3 MultiplyPoint(const Mat4& matrix, Vec3 point) {
    return MultiplyVector(matrix, point) + Vec3{matrix.m[12], matrix.m[13], matrix.m[14]};
}
// Inverse of an affine matrix (any invertible 3x3 part). A singular matrix gives Identity.
Mat4 InverseAffine(const Mat4& matrix);

std::ostream& operator<<(std::ostream& out, const Mat4& matrix);

}  // namespace engine
