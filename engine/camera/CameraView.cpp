/*
 * Converts between screen pixels and world points by measuring from the screen centre, scaling,
 * then rotating; the two methods apply these steps in opposite order.
 */
#include "engine/camera/CameraView.h"

namespace engine {

Vec3 CameraView::ScreenToWorld(Vec2 screenPixels) const {
    // With size 5 and a 1080x1920 screen, pixel (540, 1920) lies 960 pixels above the centre,
    // which is 5 units.
    const Vec2 fromCentre = (screenPixels - screenSize * 0.5f) * WorldUnitsPerPixel();
    return position + rotation * ToVec3(fromCentre);
}

Vec2 CameraView::WorldToScreen(Vec3 worldPoint) const {
    const Vec2 centre = screenSize * 0.5f;
    const float unitsPerPixel = WorldUnitsPerPixel();
    if (unitsPerPixel == 0) return centre;
    const Vec3 local = Inverse(rotation) * (worldPoint - position);
    return centre + XY(local) / unitsPerPixel;
}

}  // namespace engine
