#include "engine/math/Mat4.h"

#include <cmath>

namespace engine {
namespace {

void SetColumn(Mat4& matrix, int col, Vec3 v) {
    matrix.m[col * 4 + 0] = v.x;
    matrix.m[col * 4 + 1] = v.y;
    matrix.m[col * 4 + 2] = v.z;
}

}  // namespace

Mat4 Mat4::TRS(Vec3 translation, Quat rotation, Vec3 scale) {
    Mat4 result;
    SetColumn(result, 0, rotation * Vec3{scale.x, 0, 0});
    SetColumn(result, 1, rotation * Vec3{0, scale.y, 0});
    SetColumn(result, 2, rotation * Vec3{0, 0, scale.z});
    SetColumn(result, 3, translation);
    return result;
}

Mat4 operator*(const Mat4& a, const Mat4& b) {
    Mat4 result;
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += a.At(row, k) * b.At(k, col);
            result.m[col * 4 + row] = sum;
        }
    }
    return result;
}

Vec3 MultiplyVector(const Mat4& matrix, Vec3 direction) {
    const float* m = matrix.m;
    return {m[0] * direction.x + m[4] * direction.y + m[8] * direction.z,
            m[1] * direction.x + m[5] * direction.y + m[9] * direction.z,
            m[2] * direction.x + m[6] * direction.y + m[10] * direction.z};
}

Vec3 MultiplyPoint(const Mat4& matrix, Vec3 point) {
    return MultiplyVector(matrix, point) + Vec3{matrix.m[12], matrix.m[13], matrix.m[14]};
}

Mat4 InverseAffine(const Mat4& matrix) {
    const auto a = [&matrix](int row, int col) { return matrix.At(row, col); };
    // cRC is entry (row R, col C) of the adjugate of the linear part.
    const float c00 = a(1, 1) * a(2, 2) - a(1, 2) * a(2, 1);
    const float c01 = a(0, 2) * a(2, 1) - a(0, 1) * a(2, 2);
    const float c02 = a(0, 1) * a(1, 2) - a(0, 2) * a(1, 1);
    const float c10 = a(1, 2) * a(2, 0) - a(1, 0) * a(2, 2);
    const float c11 = a(0, 0) * a(2, 2) - a(0, 2) * a(2, 0);
    const float c12 = a(0, 2) * a(1, 0) - a(0, 0) * a(1, 2);
    const float c20 = a(1, 0) * a(2, 1) - a(1, 1) * a(2, 0);
    const float c21 = a(0, 1) * a(2, 0) - a(0, 0) * a(2, 1);
    const float c22 = a(0, 0) * a(1, 1) - a(0, 1) * a(1, 0);
    const float determinant = a(0, 0) * c00 + a(0, 1) * c10 + a(0, 2) * c20;
    if (determinant == 0.0f || !std::isfinite(determinant)) return Mat4::Identity();

    const float inv = 1.0f / determinant;
    Mat4 result;
    SetColumn(result, 0, Vec3{c00, c10, c20} * inv);
    SetColumn(result, 1, Vec3{c01, c11, c21} * inv);
    SetColumn(result, 2, Vec3{c02, c12, c22} * inv);
    SetColumn(result, 3, -MultiplyVector(result, Vec3{a(0, 3), a(1, 3), a(2, 3)}));
    return result;
}

std::ostream& operator<<(std::ostream& out, const Mat4& matrix) {
    out << '[';
    for (int row = 0; row < 4; ++row) {
        out << (row == 0 ? "" : "; ");
        for (int col = 0; col < 4; ++col) out << (col == 0 ? "" : " ") << matrix.At(row, col);
    }
    return out << ']';
}

}  // namespace engine
