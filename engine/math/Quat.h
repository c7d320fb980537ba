#pragma once

#include <ostream>

#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace engine {

// Unit quaternion; rotations are right-handed (+90 degrees about z turns +x into +y).
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    static constexpr Quat Identity() { return {}; }
};

// (a * b) applies b first, then a. Inline, since every transform under a parent derives its
// rotation with it.
constexpr Quat operator*(Quat a, Quat b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}
// Inline, since every transform's matrix rotates its three axes with it.
constexpr Vec3 operator*(Quat rotation, Vec3 v) {
    const Vec3 axis{rotation.x, rotation.y, rotation.z};
    const Vec3 t = 2.0f * Cross(axis, v);
    return v + rotation.w * t + Cross(axis, t);
}
// Component-wise: q and -q describe the same rotation but compare unequal; use Angle for that.
constexpr bool operator==(Quat a, Quat b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }
constexpr bool operator!=(Quat a, Quat b) { return !(a == b); }

Quat Inverse(Quat q);
// A zero quaternion becomes Identity.
Quat Normalized(Quat q);
constexpr float Dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

// A zero axis gives Identity.
Quat AngleAxis(float degrees, Vec3 axis);
Quat RotationZ(float degrees);
// Heading of the rotated +x axis in the x/y plane, in (-180, 180].
float ZAngle(Quat q);

// Maps local +z onto forward and keeps local +y as close to up as possible. A zero forward
// gives Identity; when forward is parallel to up the shortest rotation from +z is used.
Quat LookRotation(Vec3 forward, Vec3 up = Vec3::Up());
// Shortest rotation; for opposite vectors a half turn about some perpendicular axis.
Quat FromToRotation(Vec3 from, Vec3 to);
// The same floats as LookRotation(Vec3::Forward(), ToVec3(up)) and FromToRotation(Vec3::Up(),
// ToVec3(to)), for the turns about the view axis that units in the plane make every frame: the
// components known to be zero are not divided, and what cannot be shown to match takes the
// general way.
Quat PlanarLookRotation(Vec2 up);
Quat PlanarFromUpRotation(Vec2 to);
// Rotation angle between the two orientations, in [0, 180].
float Angle(Quat a, Quat b);
// Returns `to` itself once it is within maxDegrees; a negative limit does not move.
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
// The same floats as RotateTowards, less work when both turn about z alone, as planar headings do.
Quat PlanarRotateTowards(Quat from, Quat to, float maxDegrees);
// t is clamped to [0, 1]; always takes the shorter way round.
Quat Slerp(Quat a, Quat b, float t);

std::ostream& operator<<(std::ostream& out, Quat q);

}  // namespace engine
