/*
 * StartFrame must run before AppendSprite, which writes through the list pointer set there; that
 * list must stay alive meanwhile.
 */
#include "engine/render/PrimitiveSink.h"

namespace engine {

void PrimitiveSink::StartFrame(std::vector<RenderPrimitive>& list) {
    points_.Reclaim(list);
    list_ = &list;
}

void PrimitiveSink::AppendSprite(const Sprite& sprite, const Mat4& placement, const Color& tint) {
    points_.AppendSprite(sprite, placement, tint, *list_);
}

}  // namespace engine
