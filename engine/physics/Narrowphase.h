#pragma once

#include "engine/physics/BoxFrame.h"
#include "engine/physics/ContactManifold.h"
#include "engine/physics/Shape.h"

// One pure function per shape pair. Touching shapes (gap exactly 0) overlap, and Collide returns
// at least one point exactly when Overlaps is true for the same pair.
namespace engine {

// Inline: homing tests a circle against every enemy of a frame.
inline bool Overlaps(const WorldCircle& a, const WorldCircle& b) {
    const float reach = a.radius + b.radius;
    return LengthSquared(b.center - a.center) <= reach * reach;
}
bool Overlaps(const WorldCircle& a, const WorldBox& b);
bool Overlaps(const WorldBox& a, const WorldBox& b);
// The same for boxes whose frames are worked out already.
bool Overlaps(const WorldCircle& a, const BoxFrame& b);
bool Overlaps(const BoxFrame& a, const BoxFrame& b);
inline bool Overlaps(const WorldBox& a, const WorldCircle& b) { return Overlaps(b, a); }
inline bool Overlaps(const BoxFrame& a, const WorldCircle& b) { return Overlaps(b, a); }
bool Overlaps(const Shape& a, const Shape& b);

ContactManifold Collide(const WorldCircle& a, const WorldCircle& b);
ContactManifold Collide(const WorldCircle& a, const WorldBox& b);
// Up to two points: the incident face of one box clipped against the reference face of the other.
ContactManifold Collide(const WorldBox& a, const WorldBox& b);
inline ContactManifold Collide(const WorldBox& a, const WorldCircle& b) { return Reversed(Collide(b, a)); }
// The same for boxes whose frames are worked out already.
ContactManifold Collide(const WorldCircle& a, const BoxFrame& b);
ContactManifold Collide(const BoxFrame& a, const BoxFrame& b);
inline ContactManifold Collide(const BoxFrame& a, const WorldCircle& b) { return Reversed(Collide(b, a)); }
ContactManifold Collide(const Shape& a, const Shape& b);

}  // namespace engine
