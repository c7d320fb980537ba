#pragma once

#include "engine/math/Vec2.h"

#include <string_view>

namespace engine {

class Component;

// Whether `receiver` may take a new screen size: a size without area is refused
// with an error that names the receiver.
bool AcceptScreenSize(const Component& receiver, std::string_view receiverKind, Vec2 pixels);

}  // namespace engine
