#include "engine/render/Sprite.h"

#include "engine/reflect/TypeRegistry.h"

#include <algorithm>

namespace engine {

namespace {

std::vector<Vec2> OutlineOf(const SpritePrimitive& primitive) {
    switch (primitive.shape) {
        case SpriteShape::Circle:
        case SpriteShape::Ring: {
            const Vec2 reach{primitive.radius, primitive.radius};
            return {primitive.centre - reach, primitive.centre + reach};
        }
        case SpriteShape::Polygon:
            return primitive.points;
        case SpriteShape::Rectangle:
            return primitive.RectangleCorners();
    }
    return {};
}

}  // namespace

SpriteBounds Sprite::Bounds() const {
    std::vector<Vec2> points;
    for (const SpritePrimitive& primitive : primitives_) {
        const auto outline = OutlineOf(primitive);
        points.insert(points.end(), outline.begin(), outline.end());
    }
    if (points.empty()) return {};
    SpriteBounds bounds{points.front(), points.front()};
    for (const Vec2 point : points) {
        bounds.min = {std::min(bounds.min.x, point.x), std::min(bounds.min.y, point.y)};
        bounds.max = {std::max(bounds.max.x, point.x), std::max(bounds.max.y, point.y)};
    }
    return bounds;
}

void Sprite::Reflect(TypeBuilder<Sprite>& type) {
    type.Name("Sprite").Base<Asset>().Catalogue("Render/Sprite").Field("primitives", &Sprite::primitives_);
}

}  // namespace engine
