/*
 * Turns a sprite's shape into a drawable one by applying a placement matrix and a tint.
 * PlacePrimitive first resets the target, which may carry points from an earlier frame, then fills
 * the centre and axes of round shapes or the points of polygons and rectangles.
 */
#include "engine/render/RenderPrimitive.h"

#include "engine/render/SpritePrimitive.h"

#include <span>

namespace engine {

namespace {

Vec2 PlacePoint(const Mat4& placement, Vec2 point) { return XY(MultiplyPoint(placement, ToVec3(point))); }
// Vectors take the matrix's rotation and scale but not its translation, so an axis stays relative
// to the centre.
Vec2 PlaceVector(const Mat4& placement, Vec2 vector) { return XY(MultiplyVector(placement, ToVec3(vector))); }

// Appends, so `placed` must arrive empty.
void PlacePoints(std::span<const Vec2> points, const Mat4& placement, std::vector<Vec2>& placed) {
    placed.reserve(points.size());
    for (const Vec2 point : points) placed.push_back(PlacePoint(placement, point));
}

void PlaceRound(const SpritePrimitive& primitive, RenderShape shape, float innerRadiusRatio, const Mat4& placement,
                RenderPrimitive& placed) {
    placed.shape = shape;
    placed.centre = PlacePoint(placement, primitive.centre);
    placed.axisX = PlaceVector(placement, {primitive.radius, 0});
    placed.axisY = PlaceVector(placement, {0, primitive.radius});
    placed.innerRadiusRatio = innerRadiusRatio;
}

}  // namespace

void PlacePrimitive(const SpritePrimitive& primitive, const Mat4& placement, const Color& tint, RenderPrimitive& placed) {
    placed.shape = RenderShape::Polygon;
    placed.color = primitive.color * tint;
    placed.centre = placed.axisX = placed.axisY = {};
    placed.innerRadiusRatio = 0;
    placed.points.clear();
    switch (primitive.shape) {
        case SpriteShape::Circle:
            return PlaceRound(primitive, RenderShape::Ellipse, 0, placement, placed);
        case SpriteShape::Ring: {
            // A radius of 2 with a thickness of 0.5 gives 1.5 / 2 = 0.75. A thickness above the
            // radius goes negative and is raised to 0 below, which closes the hole; a radius of 0
            // skips the division.
            const float inner = primitive.radius > 0 ? (primitive.radius - primitive.thickness) / primitive.radius : 0;
            return PlaceRound(primitive, RenderShape::Ring, inner < 0 ? 0 : inner, placement, placed);
        }
        case SpriteShape::Polygon:
            return PlacePoints(primitive.points, placement, placed.points);
        case SpriteShape::Rectangle:
            return PlacePoints(primitive.RectangleCorners(), placement, placed.points);
    }
}

}  // namespace engine
