#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace engine {

// Draws a sprite through its object's transform, tinted. Flipping mirrors the
// sprite about its own origin.
class SpriteRenderer final : public Renderer {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }

    void AppendPrimitives(PrimitiveSink& out) const override;

    static void Reflect(TypeBuilder<SpriteRenderer>& type);

private:
    std::shared_ptr<Sprite> sprite_;
    Color color_;
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
