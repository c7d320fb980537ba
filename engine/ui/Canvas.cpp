/*
 * Keeps the canvas's screen size and derives the layout scale from it and the project's reference
 * resolution, both read afresh on each call.
 */
#include "engine/ui/Canvas.h"

#include "engine/content/ProjectSettings.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/ScreenSize.h"

#include <algorithm>

namespace engine {

void Canvas::SetScreenSize(Vec2 pixels) {
    if (AcceptScreenSize(*this, "Canvas", pixels)) screenSize_ = pixels;
}

Vec2 Canvas::ReferenceResolution() const { return ProjectSettingsOf(GetCore()).referenceResolution; }

float Canvas::ScaleFactor() const {
    const Vec2 reference = ReferenceResolution();
    // Guards the divisions below; written as a negation so that a NaN size also gives 1.
    if (!(reference.x > 0 && reference.y > 0)) return 1;
    // With a 1080x1920 reference, a 1080x2400 screen gives min(1, 1.25) = 1: the extra height
    // stays spare.
    return std::min(screenSize_.x / reference.x, screenSize_.y / reference.y);
}

void Canvas::Reflect(TypeBuilder<Canvas>& type) {
    type.Name("Canvas").Base<Behaviour>().Field("sortingOrder", &Canvas::sortingOrder_);
}

}  // namespace engine
