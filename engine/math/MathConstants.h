/*
 * Gives the shared float constants for angle conversion and approximate comparison.
 */
#pragma once

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;
inline constexpr float kEpsilon = 1e-5f;

}  // namespace engine
