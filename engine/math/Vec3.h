/*
 * Provides the three-float counterpart of Vec2, built the same way: compound operators do the work
 * and binary ones apply them to a copy. It also fixes the axis convention that the rotation code
 * builds on, and converts to and from Vec2 for work in the x/y plane.
 */
#pragma once

#include <cmath>
#include <ostream>

#include "engine/math/Vec2.h"

namespace engine {

struct Vec3 {
    float x = 0, y = 0, z = 0;

    static constexpr Vec3 Zero() { return {}; }
    static constexpr Vec3 One() { return {1, 1, 1}; }
    // These three form a right-handed basis: Right x Up = Forward, and Up x Forward = Right.
    static constexpr Vec3 Up() { return {0, 1, 0}; }
    static constexpr Vec3 Forward() { return {0, 0, 1}; }
    static constexpr Vec3 Right() { return {1, 0, 0}; }

    constexpr Vec3& operator+=(Vec3 other) {
        x += other.x;
        y += other.y;
        z += other.z;
        return *this;
    }
    constexpr Vec3& operator-=(Vec3 other) {
        x -= other.x;
        y -= other.y;
        z -= other.z;
        return *this;
    }
    constexpr Vec3& operator*=(float factor) {
        x *= factor;
        y *= factor;
        z *= factor;
        return *this;
    }
    constexpr Vec3& operator/=(float divisor) {
        x /= divisor;
        y /= divisor;
        z /= divisor;
        return *this;
    }
};

constexpr Vec3 operator+(Vec3 a, Vec3 b) { return a += b; }
constexpr Vec3 operator-(Vec3 a, Vec3 b) { return a -= b; }
constexpr Vec3 operator-(Vec3 v) { return {-v.x, -v.y, -v.z}; }
constexpr Vec3 operator*(Vec3 v, float factor) { return v *= factor; }
constexpr Vec3 operator*(float factor, Vec3 v) { return v *= factor; }
constexpr Vec3 operator/(Vec3 v, float divisor) { return v /= divisor; }
// Exact, so a test against Zero() suits the result of Normalized, which returns precisely zero for
// a vector without length.
constexpr bool operator==(Vec3 a, Vec3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
constexpr bool operator!=(Vec3 a, Vec3 b) { return !(a == b); }

constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// Perpendicular to both inputs, with length |a||b| times the sine between them, so parallel
// vectors give zero. Swapping the arguments flips the sign.
constexpr Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
constexpr float LengthSquared(Vec3 v) { return Dot(v, v); }
inline float Length(Vec3 v) { return std::sqrt(LengthSquared(v)); }
inline float Distance(Vec3 a, Vec3 b) { return Length(a - b); }

// A vector so short that its squares underflow to zero also comes back as zero.
inline Vec3 Normalized(Vec3 v) {
    const float length = Length(v);
    return length > 0.0f ? v / length : Vec3{};
}

constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
// Drops z for good: passing the result through ToVec3 restores it only if it is given again.
constexpr Vec2 XY(Vec3 v) { return {v.x, v.y}; }
constexpr Vec3 ToVec3(Vec2 v, float z = 0) { return {v.x, v.y, z}; }

inline std::ostream& operator<<(std::ostream& out, Vec3 v) {
    return out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

}  // namespace engine
