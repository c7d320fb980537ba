#include "engine/physics/Narrowphase.h"

#include <cmath>

#include "engine/math/MathUtil.h"

namespace engine {
namespace {

// On a near tie between a face of A and a face of B, A's face is the reference, so that rounding
// noise does not decide which box the normal belongs to.
constexpr float kReferenceFaceTolerance = 0.0005f;

Vec2 ToLocal(const BoxFrame& box, Vec2 point) {
    const Vec2 offset = point - box.center;
    return {Dot(offset, box.axisX), Dot(offset, box.axisY)};
}

Vec2 ToWorldDirection(const BoxFrame& box, Vec2 localDirection) {
    return localDirection.x * box.axisX + localDirection.y * box.axisY;
}

Vec2 ToWorld(const BoxFrame& box, Vec2 localPoint) { return box.center + ToWorldDirection(box, localPoint); }

// Half the box's extent along a unit direction.
float ProjectedRadius(const BoxFrame& box, Vec2 direction) {
    return box.halfExtents.x * std::fabs(Dot(box.axisX, direction)) +
           box.halfExtents.y * std::fabs(Dot(box.axisY, direction));
}

// The box corner furthest along the direction.
Vec2 SupportCorner(const BoxFrame& box, Vec2 direction) {
    const Vec2 towardX = box.axisX * (box.halfExtents.x * Sign(Dot(box.axisX, direction)));
    const Vec2 towardY = box.axisY * (box.halfExtents.y * Sign(Dot(box.axisY, direction)));
    return box.center + towardX + towardY;
}

ContactManifold SinglePoint(Vec2 surfaceOfA, Vec2 surfaceOfB, Vec2 normal, float separation) {
    ContactManifold manifold;
    manifold.pointCount = 1;
    manifold.points[0] = 0.5f * (surfaceOfA + surfaceOfB);
    manifold.normal = normal;
    manifold.separation = separation;
    return manifold;
}

Vec2 NearestPointInBox(Vec2 localPoint, Vec2 halfExtents) {
    return {Clamp(localPoint.x, -halfExtents.x, halfExtents.x), Clamp(localPoint.y, -halfExtents.y, halfExtents.y)};
}

// The circle's center lies inside the box or on its boundary: it leaves through the nearest face.
ContactManifold CollideCenterInsideBox(const WorldCircle& circle, const BoxFrame& box, Vec2 localCenter) {
    const float depthX = box.halfExtents.x - std::fabs(localCenter.x);
    const float depthY = box.halfExtents.y - std::fabs(localCenter.y);
    const bool leavesAlongX = depthX < depthY;
    const Vec2 localOutward = leavesAlongX ? Vec2{Sign(localCenter.x), 0.0f} : Vec2{0.0f, Sign(localCenter.y)};
    const Vec2 localFacePoint = leavesAlongX ? Vec2{localOutward.x * box.halfExtents.x, localCenter.y}
                                             : Vec2{localCenter.x, localOutward.y * box.halfExtents.y};
    const Vec2 outward = ToWorldDirection(box, localOutward);
    const float depth = leavesAlongX ? depthX : depthY;
    return SinglePoint(circle.center - outward * circle.radius, ToWorld(box, localFacePoint), -outward,
                       -(depth + circle.radius));
}

// A face of a reference box on one of its axes, and how far the other box lies beyond it.
struct FaceAxis {
    float separation = 0;
    Vec2 normal;               // outward, toward the other box
    float distanceToFace = 0;  // from the reference box's center
    float halfWidth = 0;
};

FaceAxis FaceOnAxis(const BoxFrame& reference, Vec2 axis, float halfDepth, float halfWidth, const BoxFrame& other) {
    const float offset = Dot(other.center - reference.center, axis);
    const Vec2 normal = offset >= 0.0f ? axis : -axis;
    return {std::fabs(offset) - halfDepth - ProjectedRadius(other, axis), normal, halfDepth, halfWidth};
}

// The face of the reference box that the other box penetrates least (or clears most).
FaceAxis LeastPenetratedFace(const BoxFrame& reference, const BoxFrame& other) {
    const FaceAxis alongX =
        FaceOnAxis(reference, reference.axisX, reference.halfExtents.x, reference.halfExtents.y, other);
    const FaceAxis alongY =
        FaceOnAxis(reference, reference.axisY, reference.halfExtents.y, reference.halfExtents.x, other);
    return alongY.separation > alongX.separation ? alongY : alongX;
}

struct Segment {
    Vec2 start;
    Vec2 end;
};

// The face of the box that points most against the reference face's normal.
Segment IncidentEdge(const BoxFrame& box, Vec2 referenceNormal) {
    const float alongX = Dot(box.axisX, referenceNormal);
    const float alongY = Dot(box.axisY, referenceNormal);
    const bool facesAlongX = std::fabs(alongX) >= std::fabs(alongY);
    const Vec2 faceAxis = facesAlongX ? box.axisX : box.axisY;
    const float faceSign = -Sign(facesAlongX ? alongX : alongY);
    const Vec2 faceCenter = box.center + faceAxis * (faceSign * (facesAlongX ? box.halfExtents.x : box.halfExtents.y));
    const Vec2 halfEdge = facesAlongX ? box.axisY * box.halfExtents.y : box.axisX * box.halfExtents.x;
    return {faceCenter - halfEdge, faceCenter + halfEdge};
}

// Cuts the segment down to the part whose coordinate along the direction lies in [low, high].
bool ClipToInterval(Segment& segment, Vec2 direction, float low, float high) {
    const float startCoordinate = Dot(segment.start, direction);
    const float endCoordinate = Dot(segment.end, direction);
    if ((startCoordinate < low && endCoordinate < low) || (startCoordinate > high && endCoordinate > high)) {
        return false;
    }
    const Segment whole = segment;
    const auto pointAt = [&](float coordinate) {
        const float t = (coordinate - startCoordinate) / (endCoordinate - startCoordinate);
        return whole.start + (whole.end - whole.start) * t;
    };
    if (startCoordinate < low) segment.start = pointAt(low);
    if (startCoordinate > high) segment.start = pointAt(high);
    if (endCoordinate < low) segment.end = pointAt(low);
    if (endCoordinate > high) segment.end = pointAt(high);
    return true;
}

void AddPointIfPenetrating(ContactManifold& manifold, Vec2 incidentPoint, Vec2 faceCenter) {
    const float separation = Dot(incidentPoint - faceCenter, manifold.normal);
    if (separation > 0.0f) return;
    manifold.points[manifold.pointCount++] = incidentPoint - manifold.normal * (0.5f * separation);
}

ContactManifold ClipAgainstReferenceFace(const BoxFrame& reference, const FaceAxis& face, const BoxFrame& incident) {
    ContactManifold manifold;
    manifold.normal = face.normal;
    manifold.separation = face.separation;
    const Vec2 faceCenter = reference.center + face.normal * face.distanceToFace;
    const Vec2 tangent = Perpendicular(face.normal);
    const float faceMiddle = Dot(faceCenter, tangent);
    Segment edge = IncidentEdge(incident, face.normal);
    if (ClipToInterval(edge, tangent, faceMiddle - face.halfWidth, faceMiddle + face.halfWidth)) {
        AddPointIfPenetrating(manifold, edge.start, faceCenter);
        AddPointIfPenetrating(manifold, edge.end, faceCenter);
    }
    if (manifold.pointCount == 0) {
        // Rounding at an exact touch can leave the clipped edge a hair outside; the separating axis
        // test has already said the boxes overlap, so report their deepest corner.
        const Vec2 corner = SupportCorner(incident, -face.normal);
        manifold.points[manifold.pointCount++] = corner - face.normal * (0.5f * Dot(corner - faceCenter, face.normal));
    }
    return manifold;
}

// The gap to the box along one of its axes from a point at `offset` along it; it squares to what
// the offset from the nearest point in the box does. Half of gap + |gap| is the gap or 0, exactly,
// without the branch that a maximum compiles to, which the narrow phase would mispredict often.
float GapAlongAxis(float offset, float halfExtent) {
    const float gap = std::fabs(offset) - halfExtent;
    return 0.5f * (gap + std::fabs(gap));
}

}  // namespace

bool Overlaps(const WorldCircle& a, const BoxFrame& box) {
    const Vec2 localCenter = ToLocal(box, a.center);
    const float gapX = GapAlongAxis(localCenter.x, box.halfExtents.x);
    const float gapY = GapAlongAxis(localCenter.y, box.halfExtents.y);
    return gapX * gapX + gapY * gapY <= a.radius * a.radius;
}

bool Overlaps(const BoxFrame& a, const BoxFrame& b) {
    return LeastPenetratedFace(a, b).separation <= 0.0f && LeastPenetratedFace(b, a).separation <= 0.0f;
}

bool Overlaps(const WorldCircle& a, const WorldBox& b) { return Overlaps(a, FrameOf(b)); }

bool Overlaps(const WorldBox& a, const WorldBox& b) { return Overlaps(FrameOf(a), FrameOf(b)); }

bool Overlaps(const Shape& a, const Shape& b) {
    return std::visit([](const auto& first, const auto& second) { return Overlaps(first, second); }, a, b);
}

ContactManifold Collide(const WorldCircle& a, const WorldCircle& b) {
    if (!Overlaps(a, b)) return {};
    const Vec2 offset = b.center - a.center;
    const float distance = Length(offset);
    // Concentric circles have no direction of their own; a fixed one keeps the result deterministic.
    const Vec2 normal = distance > 0.0f ? offset / distance : Vec2{0.0f, 1.0f};
    return SinglePoint(a.center + normal * a.radius, b.center - normal * b.radius, normal,
                       distance - (a.radius + b.radius));
}

ContactManifold Collide(const WorldCircle& a, const WorldBox& b) { return Collide(a, FrameOf(b)); }

ContactManifold Collide(const WorldCircle& a, const BoxFrame& box) {
    const Vec2 localCenter = ToLocal(box, a.center);
    const Vec2 nearest = NearestPointInBox(localCenter, box.halfExtents);
    const float gapSquared = LengthSquared(localCenter - nearest);
    if (gapSquared > a.radius * a.radius) return {};
    if (gapSquared == 0.0f) return CollideCenterInsideBox(a, box, localCenter);
    const float gap = std::sqrt(gapSquared);
    const Vec2 outward = ToWorldDirection(box, (localCenter - nearest) / gap);
    return SinglePoint(a.center - outward * a.radius, ToWorld(box, nearest), -outward, gap - a.radius);
}

ContactManifold Collide(const WorldBox& a, const WorldBox& b) { return Collide(FrameOf(a), FrameOf(b)); }

ContactManifold Collide(const BoxFrame& frameA, const BoxFrame& frameB) {
    const FaceAxis faceOfA = LeastPenetratedFace(frameA, frameB);
    if (faceOfA.separation > 0.0f) return {};
    const FaceAxis faceOfB = LeastPenetratedFace(frameB, frameA);
    if (faceOfB.separation > 0.0f) return {};
    if (faceOfB.separation > faceOfA.separation + kReferenceFaceTolerance) {
        return Reversed(ClipAgainstReferenceFace(frameB, faceOfB, frameA));
    }
    return ClipAgainstReferenceFace(frameA, faceOfA, frameB);
}

ContactManifold Collide(const Shape& a, const Shape& b) {
    return std::visit([](const auto& first, const auto& second) { return Collide(first, second); }, a, b);
}

}  // namespace engine
