/*
 * Works out where an interface element lies from its parent's rect, both for a layout pass and for
 * one element asked on its own.
 */
#include "engine/ui/UiRect.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/UiLayout.h"

#include <algorithm>

namespace engine {

ScreenRect UiRect::Place(const ScreenRect& parent, float scale) const {
    // On one axis, a parent from 0 to 100 with anchors 0 and 1, offsets 10 and -10 and scale 2
    // gives 20 to 80; a local scale of 0.5 about a pivot of 0.5 then gives 35 to 65.
    const Vec2 min = parent.PointAt(anchorMin_) + offsetMin_ * scale;
    const Vec2 max = parent.PointAt(anchorMax_) + offsetMax_ * scale;
    const Vec2 pivot = ScreenRect{min, max}.PointAt(pivot_);
    const Vec3 localScale = GetTransform().LocalScale();
    const auto grown = [&](Vec2 corner) {
        return Vec2{pivot.x + (corner.x - pivot.x) * localScale.x, pivot.y + (corner.y - pivot.y) * localScale.y};
    };
    const Vec2 a = grown(min);
    const Vec2 b = grown(max);
    // A negative local scale swaps the two corners, so they are put back in order here.
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

ScreenRect UiRect::GetScreenRect() const { return ScreenFrameOf(GetGameObject()).rect; }

void UiRect::Reflect(TypeBuilder<UiRect>& type) {
    type.Name("UiRect")
        .Field("anchorMin", &UiRect::anchorMin_)
        .Field("anchorMax", &UiRect::anchorMax_)
        .Field("offsetMin", &UiRect::offsetMin_)
        .Field("offsetMax", &UiRect::offsetMax_)
        .Field("pivot", &UiRect::pivot_);
}

}  // namespace engine
