#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void SpriteRenderer::AppendPrimitives(std::vector<RenderPrimitive>& out) const {
    if (!sprite_) return;
    const Vec3 mirror{flipX_ ? -1.0f : 1.0f, flipY_ ? -1.0f : 1.0f, 1};
    AppendSprite(*sprite_, GetTransform().LocalToWorld() * Mat4::TRS({}, Quat::Identity(), mirror), color_, out);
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
