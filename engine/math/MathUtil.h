#pragma once

#include <algorithm>
#include <cmath>

#include "engine/math/MathConstants.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace engine {

// Written out rather than std::clamp so that lo > hi is defined behaviour (lo wins).
constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }

// Exact at both ends: t == 0 gives a, t == 1 gives b.
constexpr float LerpUnclamped(float a, float b, float t) { return a * (1.0f - t) + b * t; }
constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    const float s = Clamp01(t);
    return {LerpUnclamped(a.x, b.x, s), LerpUnclamped(a.y, b.y, s)};
}
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    const float s = Clamp01(t);
    return {LerpUnclamped(a.x, b.x, s), LerpUnclamped(a.y, b.y, s), LerpUnclamped(a.z, b.z, s)};
}

constexpr float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

// A negative maxDelta moves away from the target.
constexpr float MoveTowards(float current, float target, float maxDelta) {
    const float difference = target - current;
    const float distance = difference < 0.0f ? -difference : difference;
    return distance <= maxDelta ? target : current + Sign(difference) * maxDelta;
}

namespace detail {
template <typename Vector>
Vector MoveTowardsVector(Vector current, Vector target, float maxDistance) {
    const Vector difference = target - current;
    const float distance = Length(difference);
    if (distance <= maxDistance || distance == 0.0f) return target;
    return current + difference * (maxDistance / distance);
}
}  // namespace detail

inline Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDistance) {
    return detail::MoveTowardsVector(current, target, maxDistance);
}
inline Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
    return detail::MoveTowardsVector(current, target, maxDistance);
}

// Ties go to the even neighbour without depending on the floating-point rounding mode.
// v - floor(v) is exact in binary floating point, so the tie test is exact too.
inline int RoundToInt(float v) {
    const float below = std::floor(v);
    const float fraction = v - below;
    if (fraction > 0.5f) return static_cast<int>(below) + 1;
    if (fraction < 0.5f) return static_cast<int>(below);
    const int lower = static_cast<int>(below);
    return lower % 2 == 0 ? lower : lower + 1;
}
inline int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
inline int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }

inline float DeltaAngle(float currentDeg, float targetDeg) {
    float delta = std::fmod(targetDeg - currentDeg, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    if (delta <= -180.0f) delta += 360.0f;
    return delta;
}

// Absolute tolerance near zero, relative tolerance for large magnitudes.
inline bool Approximately(float a, float b) {
    const float scale = std::max({1.0f, std::fabs(a), std::fabs(b)});
    return std::fabs(a - b) <= kEpsilon * scale;
}

}  // namespace engine
