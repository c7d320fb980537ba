#pragma once

#include "engine/camera/CameraView.h"
#include "engine/math/Color.h"
#include "engine/render/RenderPrimitive.h"
#include "engine/ui/UiDrawItem.h"

#include <vector>

namespace engine {

// One frame as front ends draw it: clear to the background, fill the world
// primitives through the view in order, then the interface items (screen pixels)
// in order on top.
struct RenderList {
    CameraView view;
    Color background;
    std::vector<RenderPrimitive> world;
    std::vector<UiDrawItem> interface;
};

}  // namespace engine
