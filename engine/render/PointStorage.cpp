/*
 * Recycles point vectors between frames: Reclaim moves them from the old shapes onto a stack, and
 * AppendSprite pops one for each shape that needs points before PlacePrimitive fills it.
 */
#include "engine/render/PointStorage.h"

#include "engine/render/Sprite.h"

#include <iterator>

namespace engine {

namespace {

bool HasPoints(const SpritePrimitive& primitive) {
    return primitive.shape == SpriteShape::Polygon || primitive.shape == SpriteShape::Rectangle;
}

}  // namespace

void PointStorage::Reclaim(std::vector<RenderPrimitive>& shapes) {
    // Backwards, so that the first shape's storage ends up at the back.
    for (auto shape = shapes.rbegin(); shape != shapes.rend(); ++shape) {
        // Vectors without a buffer are left out, since handing one on would save no allocation.
        if (shape->points.capacity() > 0) spare_.push_back(std::move(shape->points));
    }
    shapes.clear();
}

void PointStorage::AppendSprite(const Sprite& sprite, const Mat4& placement, const Color& tint,
                                std::vector<RenderPrimitive>& out) {
    for (const SpritePrimitive& primitive : sprite.Primitives()) {
        RenderPrimitive& placed = out.emplace_back();
        // Circles and rings must not pop, or they would use up storage meant for polygons.
        if (HasPoints(primitive) && !spare_.empty()) {
            placed.points = std::move(spare_.back());
            spare_.pop_back();
        }
        PlacePrimitive(primitive, placement, tint, placed);
    }
}

}  // namespace engine
