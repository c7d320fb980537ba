#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/input/InputActionDefinition.h"

namespace engine {

// Tells whether an action of that name exists already, so the document may not reuse it.
using InputActionNameTaken = std::function<bool(std::string_view name)>;

// Reads [{ "name": ..., "type": "button" | "value" | "pointerDelta", "bindings": [...] }].
// Returns every problem found, each naming the JSON Pointer of its place; definitions are
// filled, in document order, only when there is none.
std::vector<std::string> ReadInputActions(const nlohmann::json& document, const InputActionNameTaken& nameTaken,
                                          std::vector<InputActionDefinition>& definitions);

}  // namespace engine
