/*
 * Carries one action's data, as read from JSON, until InputSystem builds the action.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/input/InputActionType.h"

namespace engine {

struct InputActionDefinition {
    std::string name;
    InputActionType type = InputActionType::Button;
    std::vector<std::string> bindings;
};

}  // namespace engine
