/*
 * Multiplies, inverts and prints 4x4 matrices stored column by column. The inverse divides the
 * adjugate of the 3x3 part by its determinant, then derives the translation from that result.
 */
#include "engine/math/Mat4.h"

#include <cmath>

namespace engine {

Mat4 operator*(const Mat4& a, const Mat4& b) {
    Mat4 result;
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) result.m[col * 4 + row] = ProductEntry(a, b, row, col);
    }
    return result;
}

Mat4 InverseAffine(const Mat4& matrix) {
    const auto a = [&matrix](int row, int col) { return matrix.At(row, col); };
    // cRC is entry (row R, col C) of the adjugate of the linear part.
    const float c00 = a(1, 1) * a(2, 2) - a(1, 2) * a(2, 1);
    // Sign and transposition are already folded in: this is the negated minor of entry (1, 0).
    const float c01 = a(0, 2) * a(2, 1) - a(0, 1) * a(2, 2);
    const float c02 = a(0, 1) * a(1, 2) - a(0, 2) * a(1, 1);
    const float c10 = a(1, 2) * a(2, 0) - a(1, 0) * a(2, 2);
    const float c11 = a(0, 0) * a(2, 2) - a(0, 2) * a(2, 0);
    const float c12 = a(0, 2) * a(1, 0) - a(0, 0) * a(1, 2);
    const float c20 = a(1, 0) * a(2, 1) - a(1, 1) * a(2, 0);
    const float c21 = a(0, 1) * a(2, 0) - a(0, 0) * a(2, 1);
    const float c22 = a(0, 0) * a(1, 1) - a(0, 1) * a(1, 0);
    const float determinant = a(0, 0) * c00 + a(0, 1) * c10 + a(0, 2) * c20;
    // Falls back on an exact zero, NaN or infinity; a tiny finite determinant is still inverted.
    if (determinant == 0.0f || !std::isfinite(determinant)) return Mat4::Identity();

    const float inv = 1.0f / determinant;
    Mat4 result;
    result.SetColumn(0, Vec3{c00, c10, c20} * inv);
    result.SetColumn(1, Vec3{c01, c11, c21} * inv);
    result.SetColumn(2, Vec3{c02, c12, c22} * inv);
    // Needs the three columns above in place, since it multiplies by the inverted linear part:
    // scale 2 with translation x = 6 gives -(0.5 * 6) = -3.
    result.SetColumn(3, -MultiplyVector(result, Vec3{a(0, 3), a(1, 3), a(2, 3)}));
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
