/*
 * Draws a plain rectangle or a sprite mapped onto the element's rect. The mapping scales the
 * sprite's bounds to the rect and then moves their centre onto the rect's centre.
 */
#include "engine/ui/Image.h"

#include "engine/reflect/TypeRegistry.h"

#include <algorithm>

namespace engine {

namespace {

// A flat sprite (a line, a point) keeps its size along the flat side.
float Fit(float available, float extent) { return extent > 0 ? available / extent : 1; }

}  // namespace

Mat4 Image::SpriteToRect(const ScreenRect& rect) const {
    // Needs a sprite; AppendDrawItems returns before calling this when there is none.
    const SpriteBounds bounds = sprite_->Bounds();
    const Vec2 extent = bounds.max - bounds.min;
    Vec2 factor{Fit(rect.Size().x, extent.x), Fit(rect.Size().y, extent.y)};
    // The smaller factor keeps the sprite inside: a 2x2 sprite in a 200x100 rect gives 100 and 50,
    // so both become 50 and it is drawn 100x100.
    if (preserveAspect_) factor.x = factor.y = std::min(factor.x, factor.y);
    const Vec2 spriteCentre = (bounds.min + bounds.max) * 0.5f;
    // Scaling moves the sprite's centre too, so the scaled centre is subtracted: centre (1, 1) at
    // factor 50 in a rect centred on (100, 50) gives offset (50, 0).
    const Vec2 offset = rect.Centre() - Vec2{spriteCentre.x * factor.x, spriteCentre.y * factor.y};
    return Mat4::TRS(ToVec3(offset), Quat::Identity(), {factor.x, factor.y, 1});
}

void Image::AppendDrawItems(const UiFrame& frame, DrawItemSink& out) const {
    if (!sprite_) {
        out.Add(UiDrawKind::Rect, frame.rect, DrawColor());
        return;
    }
    UiDrawItem& item = out.Add(UiDrawKind::Image, frame.rect, DrawColor());
    out.AppendSprite(item, *sprite_, SpriteToRect(frame.rect), item.color);
}

void Image::Reflect(TypeBuilder<Image>& type) {
    type.Name("Image")
        .Base<Graphic>()
        .Field("sprite", &Image::sprite_)
        .Field("preserveAspect", &Image::preserveAspect_);
}

}  // namespace engine
