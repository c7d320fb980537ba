/*
 * Hands the sprite, its world placement and its tint to the sink, mirroring the placement first
 * when a flip is set.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

namespace {

// What a mirroring scale before the placement does, without a matrix product per sprite.
void MirrorAxis(Mat4& placement, int axis) {
    // Negates x, y and z of one column: elements 0 to 2 for axis 0, 4 to 6 for axis 1. The
    // translation column stays, so the sprite does not move.
    for (int row = 0; row < 3; ++row) placement.m[axis * 4 + row] = -placement.m[axis * 4 + row];
}

}  // namespace

void SpriteRenderer::AppendPrimitives(PrimitiveSink& out) const {
    if (!sprite_) return;
    Mat4 placement = GetTransform().LocalToWorld();
    if (flipX_) MirrorAxis(placement, 0);
    if (flipY_) MirrorAxis(placement, 1);
    out.AppendSprite(*sprite_, placement, color_);
}

void SpriteRenderer::Reflect(TypeBuilder<SpriteRenderer>& type) {
    type.Name("SpriteRenderer")
        .Base<Renderer>()
        .Field("sprite", &SpriteRenderer::sprite_)
        .Field("color", &SpriteRenderer::color_)
        .Field("flipX", &SpriteRenderer::flipX_)
        .Field("flipY", &SpriteRenderer::flipY_);
}

}  // namespace engine
