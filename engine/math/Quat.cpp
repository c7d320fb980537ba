#include "engine/math/Quat.h"

#include <cmath>

#include "engine/math/MathUtil.h"
#include "engine/math/Trigonometry.h"

namespace engine {
namespace {

Vec3 Imaginary(Quat q) { return {q.x, q.y, q.z}; }

// Flipping all four signs leaves the rotation unchanged, since the quaternion product uses the
// components in pairs.
Quat Negated(Quat q) { return {-q.x, -q.y, -q.z, -q.w}; }

// Rotation whose matrix has the given orthonormal right-handed basis as its columns.
Quat FromBasis(Vec3 right, Vec3 up, Vec3 forward) {
    const float trace = right.x + up.y + forward.z;
    // The trace is 4w² - 1, so s is 4w and stays above 2 here. The identity basis has trace 3,
    // giving s = 4 and w = 1.
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        return {(up.z - forward.y) / s, (forward.x - right.z) / s, (right.y - up.x) / s, 0.25f * s};
    }
    // With w small, divide by the largest of x, y and z instead, found from the largest diagonal
    // entry; s is then at least about 2. A half turn about z has diagonal (-1, -1, 1), reaches the
    // last case with s = 4 and gives z = 1, w = 0.
    if (right.x > up.y && right.x > forward.z) {
        const float s = std::sqrt(1.0f + right.x - up.y - forward.z) * 2.0f;
        return {0.25f * s, (up.x + right.y) / s, (forward.x + right.z) / s, (up.z - forward.y) / s};
    }
    if (up.y > forward.z) {
        const float s = std::sqrt(1.0f + up.y - right.x - forward.z) * 2.0f;
        return {(up.x + right.y) / s, 0.25f * s, (forward.y + up.z) / s, (forward.x - right.z) / s};
    }
    const float s = std::sqrt(1.0f + forward.z - right.x - up.y) * 2.0f;
    return {(forward.x + right.z) / s, (forward.y + up.z) / s, 0.25f * s, (right.y - up.x) / s};
}

// Angle between two unit quaternions seen as 4D vectors, in radians. The half-chord form stays
// accurate for tiny angles where acos of the dot product loses most of its digits.
float AngleBetweenUnit(Quat a, Quat b) {
    const Quat difference{a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
    const Quat sum{a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
    // For unit inputs the two lengths are 2 sin and 2 cos of half the angle, so their ratio needs
    // no clamping.
    return 2.0f * std::atan2(std::sqrt(Dot(difference, difference)), std::sqrt(Dot(sum, sum)));
}

// Both components nonzero and the length near one: then the general ways' sums with their zero
// terms are exact, no quotient underflows, and the signs of their zero components follow from
// the signs of the two components alone.
bool IsPlainNearUnit(Vec2 v) {
    const float squared = LengthSquared(v);
    return v.x != 0.0f && v.y != 0.0f && squared >= 0.5f && squared <= 2.0f;
}

// A rotation about z alone, of about unit length, has zeros for x and y, and a zero divided by a
// positive finite number is itself: that division is all its kind spares, every other operation
// stays as for any rotation, so both land on the same floats.
enum class Kind { Any, AboutZ };

bool IsAboutZ(Quat q) {
    const float normSquared = Dot(q, q);
    return q.x == 0.0f && q.y == 0.0f && normSquared >= 0.5f && normSquared <= 2.0f;
}

template <Kind kind>
Quat InverseOf(Quat q) {
    const float normSquared = Dot(q, q);
    if (normSquared <= 0.0f) return Quat::Identity();
    if constexpr (kind == Kind::AboutZ) return {-q.x, -q.y, -q.z / normSquared, q.w / normSquared};
    return {-q.x / normSquared, -q.y / normSquared, -q.z / normSquared, q.w / normSquared};
}

template <Kind kind>
Quat NormalizedOf(Quat q) {
    const float norm = std::sqrt(Dot(q, q));
    if (norm <= 0.0f) return Quat::Identity();
    if constexpr (kind == Kind::AboutZ) return {q.x, q.y, q.z / norm, q.w / norm};
    return {q.x / norm, q.y / norm, q.z / norm, q.w / norm};
}

template <Kind kind>
float AngleOf(Quat a, Quat b) {
    const Quat relative = NormalizedOf<kind>(InverseOf<kind>(a) * b);
    const float sine = Length(Imaginary(relative));
    return 2.0f * std::atan2(sine, std::fabs(relative.w)) * kRadToDeg;
}

template <Kind kind>
Quat SlerpOf(Quat a, Quat b, float t) {
    const float s = Clamp01(t);
    const Quat from = NormalizedOf<kind>(a);
    Quat to = NormalizedOf<kind>(b);
    if (Dot(from, to) < 0.0f) to = Negated(to);
    const float theta = AngleBetweenUnit(from, to);
    const float sine = std::sin(theta);
    float weightFrom = 1.0f - s;
    float weightTo = s;
    // Nearly identical: the sine ratio degenerates, and plain blending is already exact enough.
    if (sine > kEpsilon) {
        weightFrom = std::sin((1.0f - s) * theta) / sine;
        weightTo = std::sin(s * theta) / sine;
    }
    return NormalizedOf<kind>(Quat{weightFrom * from.x + weightTo * to.x, weightFrom * from.y + weightTo * to.y,
                                   weightFrom * from.z + weightTo * to.z, weightFrom * from.w + weightTo * to.w});
}

template <Kind kind>
Quat RotateTowardsOf(Quat from, Quat to, float maxDegrees) {
    const float angle = AngleOf<kind>(from, to);
    const float step = std::max(maxDegrees, 0.0f);
    if (angle <= step) return to;
    return SlerpOf<kind>(from, to, step / angle);
}

// The trailing normalisation of a rotation about z whose x and y are zeros of the given signs.
Quat NormalizedAboutZ(float zeroX, float zeroY, float z, float w) {
    return NormalizedOf<Kind::AboutZ>(Quat{zeroX, zeroY, z, w});
}

}  // namespace

Quat Inverse(Quat q) { return InverseOf<Kind::Any>(q); }

Quat Normalized(Quat q) { return NormalizedOf<Kind::Any>(q); }

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unitAxis = Normalized(axis);
    if (unitAxis == Vec3::Zero()) return Quat::Identity();
    // 180 degrees about z halves to 90, whose exact sine 1 and cosine 0 give (0, 0, 1, 0).
    const SinCos half = SinCosDegrees(degrees * 0.5f);
    const Vec3 imaginary = unitAxis * half.sin;
    return {imaginary.x, imaginary.y, imaginary.z, half.cos};
}

Quat RotationZ(float degrees) { return AngleAxis(degrees, Vec3::Forward()); }

float ZAngle(Quat q) {
    const Vec3 rotatedRight = q * Vec3::Right();
    const float degrees = std::atan2(rotatedRight.y, rotatedRight.x) * kRadToDeg;
    // atan2 gives -180 when y is a negative zero and x is negative; folding it keeps one value for
    // a half turn.
    return degrees <= -180.0f ? 180.0f : degrees;
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 unitForward = Normalized(forward);
    if (unitForward == Vec3::Zero()) return Quat::Identity();
    const Vec3 right = Cross(up, unitForward);
    // The squared length is |up|² times the squared sine of the angle between the two, so scaling
    // by |up|² makes the test independent of up's length. A zero up also lands here.
    if (LengthSquared(right) <= kEpsilon * kEpsilon * LengthSquared(up)) {
        return FromToRotation(Vec3::Forward(), unitForward);
    }
    const Vec3 unitRight = Normalized(right);
    // The second cross product rebuilds an up that is exactly perpendicular to forward; the
    // caller's up only picks the side.
    return Normalized(FromBasis(unitRight, Cross(unitForward, unitRight), unitForward));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 unitFrom = Normalized(from);
    const Vec3 unitTo = Normalized(to);
    if (unitFrom == Vec3::Zero() || unitTo == Vec3::Zero()) return Quat::Identity();
    const float cosine = Dot(unitFrom, unitTo);
    // Near opposite, both the cross product and 1 + cosine approach zero, and normalising them
    // would mostly amplify rounding.
    if (cosine < -1.0f + kEpsilon) {
        Vec3 axis = Cross(Vec3::Right(), unitFrom);
        // A from along x has no usable cross product with Right, so Up stands in. AngleAxis
        // normalises whichever axis is chosen.
        if (LengthSquared(axis) < kEpsilon) axis = Cross(Vec3::Up(), unitFrom);
        return AngleAxis(180.0f, axis);
    }
    // (from x to, 1 + from . to) is the wanted rotation scaled by 2 cos(angle / 2), so it only
    // needs normalising: no trigonometry, and well conditioned away from the opposite case.
    const Vec3 axis = Cross(unitFrom, unitTo);
    // From +x to +y this is (0, 0, 1, 1), normalised to about (0, 0, 0.707, 0.707): 90 degrees
    // about z.
    return Normalized(Quat{axis.x, axis.y, axis.z, 1.0f + cosine});
}

// LookRotation with forward +z: its right is (up.y, -up.x, 0) and its basis up (-right.y,
// right.x, 0), so FromBasis takes its first branch or, heading down, its last.
Quat PlanarLookRotation(Vec2 up) {
    if (!IsPlainNearUnit(up)) return LookRotation(Vec3::Forward(), ToVec3(up));
    const float length = std::sqrt(up.y * up.y + up.x * up.x);
    const float rightX = up.y / length;
    const float rightY = -up.x / length;
    const float trace = rightX + rightX + 1.0f;
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        const float zeroX = up.x > 0.0f && up.y > 0.0f ? -0.0f : 0.0f;
        return NormalizedAboutZ(zeroX, 0.0f, (rightY + rightY) / s, 0.25f * s);
    }
    if (rightX > 1.0f) return LookRotation(Vec3::Forward(), ToVec3(up));
    const float s = std::sqrt(1.0f + 1.0f - rightX - rightX) * 2.0f;
    return NormalizedAboutZ(0.0f, 0.0f, 0.25f * s, (rightY + rightY) / s);
}

// FromToRotation from +y: the axis is (0, 0, -to.x) and the cosine to.y, once normalised.
Quat PlanarFromUpRotation(Vec2 to) {
    if (!IsPlainNearUnit(to)) return FromToRotation(Vec3::Up(), ToVec3(to));
    const float length = std::sqrt(to.x * to.x + to.y * to.y);
    const float unitX = to.x / length;
    const float cosine = to.y / length;
    if (cosine < -1.0f + kEpsilon) return FromToRotation(Vec3::Up(), ToVec3(to));
    return NormalizedAboutZ(0.0f, std::copysign(0.0f, to.x), -unitX, 1.0f + cosine);
}

float Angle(Quat a, Quat b) { return AngleOf<Kind::Any>(a, b); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) { return RotateTowardsOf<Kind::Any>(from, to, maxDegrees); }

Quat PlanarRotateTowards(Quat from, Quat to, float maxDegrees) {
    if (!IsAboutZ(from) || !IsAboutZ(to)) return RotateTowards(from, to, maxDegrees);
    return RotateTowardsOf<Kind::AboutZ>(from, to, maxDegrees);
}

Quat Slerp(Quat a, Quat b, float t) { return SlerpOf<Kind::Any>(a, b, t); }

std::ostream& operator<<(std::ostream& out, Quat q) {
    return out << '(' << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ')';
}

}  // namespace engine
