#pragma once

#include "engine/math/Quat.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace engine {

// What an orthographic camera sees, as a value: front ends map the render list's
// world primitives to pixels with it. Screen pixels start at the bottom-left corner
// with y up.
struct CameraView {
    Vec3 position;
    Quat rotation;
    float orthographicSize = 5;  // half the visible height in world units; negative turns the view upside down
    Vec2 screenSize{1080, 1920};

    float Aspect() const { return screenSize.x / screenSize.y; }
    // World units covered by one pixel; negative for a flipped view.
    float WorldUnitsPerPixel() const { return 2 * orthographicSize / screenSize.y; }

    // The point lies on the camera's own plane.
    Vec3 ScreenToWorld(Vec2 screenPixels) const;
    // Depth is ignored. A view of size 0 sees a single point, which every pixel shows:
    // every world point then maps to the screen centre.
    Vec2 WorldToScreen(Vec3 worldPoint) const;
};

}  // namespace engine
