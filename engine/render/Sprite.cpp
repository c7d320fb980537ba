#include "engine/render/Sprite.h"

#include "engine/reflect/TypeRegistry.h"

#include <algorithm>
#include <optional>

namespace engine {

namespace {

// Every point that reaches out furthest in some direction, in the shape's order.
template <class Visit>
void VisitOutline(const SpritePrimitive& primitive, Visit visit) {
    switch (primitive.shape) {
        case SpriteShape::Circle:
        case SpriteShape::Ring: {
            const Vec2 reach{primitive.radius, primitive.radius};
            visit(primitive.centre - reach);
            visit(primitive.centre + reach);
            return;
        }
        case SpriteShape::Polygon:
            for (const Vec2 point : primitive.points) visit(point);
            return;
        case SpriteShape::Rectangle:
            for (const Vec2 corner : primitive.RectangleCorners()) visit(corner);
            return;
    }
}

}  // namespace

// An image fits its sprite to its rect every frame, so this collects nothing.
SpriteBounds Sprite::Bounds() const {
    std::optional<SpriteBounds> bounds;
    const auto include = [&bounds](Vec2 point) {
        if (!bounds) bounds = SpriteBounds{point, point};
        bounds->min = {std::min(bounds->min.x, point.x), std::min(bounds->min.y, point.y)};
        bounds->max = {std::max(bounds->max.x, point.x), std::max(bounds->max.y, point.y)};
    };
    for (const SpritePrimitive& primitive : primitives_) VisitOutline(primitive, include);
    return bounds.value_or(SpriteBounds{});
}

void Sprite::Reflect(TypeBuilder<Sprite>& type) {
    type.Name("Sprite").Base<Asset>().Catalogue("Render/Sprite").Field("primitives", &Sprite::primitives_);
}

}  // namespace engine
