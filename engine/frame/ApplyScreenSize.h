#pragma once

#include "engine/math/Vec2.h"

namespace engine {

class Scene;

// Gives every camera and canvas of the scene, active or not, the size of the
// screen. Front ends call it when the screen changes and after each scene load.
void ApplyScreenSize(const Scene& scene, Vec2 pixels);

}  // namespace engine
