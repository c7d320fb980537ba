#pragma once

#include <variant>

#include "engine/physics/WorldBox.h"
#include "engine/physics/WorldCircle.h"

namespace engine {

using Shape = std::variant<WorldCircle, WorldBox>;

}  // namespace engine
