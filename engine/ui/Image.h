#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace engine {

// Fills its rect with a sprite stretched over it (or fitted inside it, keeping the
// sprite's proportions), or with its colour when it has no sprite.
class Image final : public Graphic {
public:
    Image() : Graphic(true) {}

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    bool PreservesAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

    void AppendDrawItems(const UiFrame& frame, DrawItemSink& out) const override;

    static void Reflect(TypeBuilder<Image>& type);

private:
    Mat4 SpriteToRect(const ScreenRect& rect) const;

    std::shared_ptr<Sprite> sprite_;
    bool preserveAspect_ = false;
};

}  // namespace engine
