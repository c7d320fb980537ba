#include "engine/render/PrimitiveSink.h"

#include "engine/render/Sprite.h"

namespace engine {

namespace {

bool HasPoints(const SpritePrimitive& primitive) {
    return primitive.shape == SpriteShape::Polygon || primitive.shape == SpriteShape::Rectangle;
}

}  // namespace

void PrimitiveSink::StartFrame(std::vector<RenderPrimitive>& list) {
    for (RenderPrimitive& primitive : list) {
        if (primitive.points.capacity() > 0) sparePoints_.push_back(std::move(primitive.points));
    }
    list.clear();
    list_ = &list;
}

void PrimitiveSink::AppendSprite(const Sprite& sprite, const Mat4& placement, Color tint) {
    for (const SpritePrimitive& primitive : sprite.Primitives()) {
        RenderPrimitive& placed = list_->emplace_back();
        if (HasPoints(primitive) && !sparePoints_.empty()) {
            placed.points = std::move(sparePoints_.back());
            sparePoints_.pop_back();
        }
        PlacePrimitive(primitive, placement, tint, placed);
    }
}

}  // namespace engine
