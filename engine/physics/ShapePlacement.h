#pragma once

#include <algorithm>
#include <cmath>

#include "engine/physics/WorldBox.h"
#include "engine/physics/WorldCircle.h"

// Turns a collider's local offset and size into a world shape, for an object at `position`,
// turned by `angleDeg` counter-clockwise about z and scaled by `scale`: the offset is scaled, then
// rotated, then moved. A negative scale mirrors the offset; the shape itself stays the same.
namespace engine {

// The radius grows with the larger scale axis, so the circle covers the scaled collider.
inline float PlacedRadius(float radius, Vec2 scale) { return radius * std::max(std::fabs(scale.x), std::fabs(scale.y)); }
WorldCircle PlaceCircle(Vec2 offset, float radius, Vec2 position, float angleDeg, Vec2 scale);
WorldBox PlaceBox(Vec2 offset, Vec2 size, Vec2 position, float angleDeg, Vec2 scale);

}  // namespace engine
