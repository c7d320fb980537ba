/*
 * Provides a two-float value type and its free functions for arithmetic, products, lengths and
 * turns. The compound operators hold the arithmetic, and the binary ones apply them to their own
 * by-value copy, so operands stay untouched. Division does not test its divisor; Normalized checks
 * the length before using it.
 */
#pragma once

#include <cmath>
#include <ostream>

#include "engine/math/Trigonometry.h"

namespace engine {

struct Vec2 {
    float x = 0, y = 0;

    static constexpr Vec2 Zero() { return {}; }
    static constexpr Vec2 One() { return {1, 1}; }

    constexpr Vec2& operator+=(Vec2 other) {
        x += other.x;
        y += other.y;
        return *this;
    }
    constexpr Vec2& operator-=(Vec2 other) {
        x -= other.x;
        y -= other.y;
        return *this;
    }
    constexpr Vec2& operator*=(float factor) {
        x *= factor;
        y *= factor;
        return *this;
    }
    constexpr Vec2& operator/=(float divisor) {
        x /= divisor;
        y /= divisor;
        return *this;
    }
};

constexpr Vec2 operator+(Vec2 a, Vec2 b) { return a += b; }
constexpr Vec2 operator-(Vec2 a, Vec2 b) { return a -= b; }
constexpr Vec2 operator-(Vec2 v) { return {-v.x, -v.y}; }
constexpr Vec2 operator*(Vec2 v, float factor) { return v *= factor; }
constexpr Vec2 operator*(float factor, Vec2 v) { return v *= factor; }
constexpr Vec2 operator/(Vec2 v, float divisor) { return v /= divisor; }
// Exact comparison without tolerance: 0 equals -0, and a vector holding NaN differs even from
// itself.
constexpr bool operator==(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }
constexpr bool operator!=(Vec2 a, Vec2 b) { return !(a == b); }

constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
// The z component of the 3D cross product: positive when b is counter-clockwise from a.
constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
// Spares the square root where only relative lengths matter; compare it with a squared limit.
constexpr float LengthSquared(Vec2 v) { return Dot(v, v); }
inline float Length(Vec2 v) { return std::sqrt(LengthSquared(v)); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }

// (3, 4) has length 5 and becomes (0.6, 0.8). A zero vector stays zero, so callers can test the
// result for a missing direction.
inline Vec2 Normalized(Vec2 v) {
    const float length = Length(v);
    return length > 0.0f ? v / length : Vec2{};
}

// The normal must have unit length, but either sign works. (1, -1) against (0, 1) has dot product
// -1 and becomes (1, 1).
inline Vec2 Reflect(Vec2 direction, Vec2 normal) { return direction - 2.0f * Dot(direction, normal) * normal; }

// Counter-clockwise quarter turn.
constexpr Vec2 Perpendicular(Vec2 v) { return {-v.y, v.x}; }

// Positive degrees turn counter-clockwise: (1, 0) by 90 becomes exactly (0, 1), because
// SinCosDegrees is exact at quarter turns.
inline Vec2 Rotated(Vec2 v, float degrees) {
    const SinCos turn = SinCosDegrees(degrees);
    return {turn.cos * v.x - turn.sin * v.y, turn.sin * v.x + turn.cos * v.y};
}

inline std::ostream& operator<<(std::ostream& out, Vec2 v) { return out << '(' << v.x << ", " << v.y << ')'; }

}  // namespace engine
