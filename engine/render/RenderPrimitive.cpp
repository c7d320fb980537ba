#include "engine/render/RenderPrimitive.h"

#include "engine/render/Sprite.h"

namespace engine {

namespace {

Vec2 PlacePoint(const Mat4& placement, Vec2 point) { return XY(MultiplyPoint(placement, ToVec3(point))); }
Vec2 PlaceVector(const Mat4& placement, Vec2 vector) { return XY(MultiplyVector(placement, ToVec3(vector))); }

RenderPrimitive PlacedPolygon(const std::vector<Vec2>& points, const Mat4& placement, Color color) {
    RenderPrimitive placed{RenderShape::Polygon, color, {}, {}, {}, 0, {}};
    placed.points.reserve(points.size());
    for (const Vec2 point : points) placed.points.push_back(PlacePoint(placement, point));
    return placed;
}

RenderPrimitive PlacedRound(const SpritePrimitive& primitive, RenderShape shape, float innerRadiusRatio,
                            const Mat4& placement, Color color) {
    return {shape,
            color,
            PlacePoint(placement, primitive.centre),
            PlaceVector(placement, {primitive.radius, 0}),
            PlaceVector(placement, {0, primitive.radius}),
            innerRadiusRatio,
            {}};
}

}  // namespace

RenderPrimitive PlacePrimitive(const SpritePrimitive& primitive, const Mat4& placement, Color tint) {
    const Color color = primitive.color * tint;
    switch (primitive.shape) {
        case SpriteShape::Circle:
            return PlacedRound(primitive, RenderShape::Ellipse, 0, placement, color);
        case SpriteShape::Ring: {
            const float inner = primitive.radius > 0 ? (primitive.radius - primitive.thickness) / primitive.radius : 0;
            return PlacedRound(primitive, RenderShape::Ring, inner < 0 ? 0 : inner, placement, color);
        }
        case SpriteShape::Polygon:
            return PlacedPolygon(primitive.points, placement, color);
        case SpriteShape::Rectangle:
            return PlacedPolygon(primitive.RectangleCorners(), placement, color);
    }
    return PlacedPolygon({}, placement, color);
}

void AppendSprite(const Sprite& sprite, const Mat4& placement, Color tint, std::vector<RenderPrimitive>& out) {
    for (const SpritePrimitive& primitive : sprite.Primitives())
        out.push_back(PlacePrimitive(primitive, placement, tint));
}

}  // namespace engine
