#pragma once

#include "engine/math/Vec2.h"

#include <string_view>

namespace engine {

class Component;
class Scene;

// Whether `receiver` may take a new screen size: a size without area is refused
// with an error that names the receiver.
bool AcceptScreenSize(const Component& receiver, std::string_view receiverKind, Vec2 pixels);

// Gives every camera and canvas of the scene, active or not, the size of the
// screen. Front ends call it when the screen changes and after each scene load.
void ApplyScreenSize(const Scene& scene, Vec2 pixels);

}  // namespace engine
