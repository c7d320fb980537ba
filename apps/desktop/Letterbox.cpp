/*
 * Places the canvas in the window and converts points both ways, flipping y on the way.
 */
#include "apps/desktop/Letterbox.h"

#include <algorithm>

namespace desktop {

using engine::Vec2;

Letterbox Letterbox::Fit(Vec2 canvas, Vec2 window) {
    Letterbox box;
    box.canvas = canvas;
    // The tighter side decides: 1080x1920 in a 1920x1080 window scales by 0.5625, is 607.5 wide
    // and leaves 656.25 on each side.
    box.scale = std::min(window.x / canvas.x, window.y / canvas.y);
    box.offset = (window - canvas * box.scale) * 0.5f;
    return box;
}

Vec2 Letterbox::ToWindow(Vec2 canvasPoint) const {
    return {offset.x + canvasPoint.x * scale, offset.y + (canvas.y - canvasPoint.y) * scale};
}

Vec2 Letterbox::ToCanvas(Vec2 windowPoint) const {
    return {(windowPoint.x - offset.x) / scale, canvas.y - (windowPoint.y - offset.y) / scale};
}

Vec2 Letterbox::MovementToCanvas(Vec2 windowMovement) const {
    return {windowMovement.x / scale, -windowMovement.y / scale};
}

}  // namespace desktop
