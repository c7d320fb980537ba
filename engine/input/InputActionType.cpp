/*
 * Maps action types to their data names and back through one shared table, so both directions
 * agree.
 */
#include "engine/input/InputActionType.h"

#include <array>
#include <utility>

namespace engine {

namespace {

constexpr std::array<std::pair<InputActionType, std::string_view>, 3> kNames{{
    {InputActionType::Button, "button"},
    {InputActionType::Value, "value"},
    {InputActionType::PointerDelta, "pointerDelta"},
}};

}  // namespace

std::string_view InputActionTypeName(InputActionType type) {
    for (const auto& [candidate, name] : kNames) {
        if (candidate == type) return name;
    }
    // Reached only by a value that has no row in kNames.
    return "unknown";
}

// The match is exact and case-sensitive: "button" is found, "Button" gives nullopt.
std::optional<InputActionType> InputActionTypeFromName(std::string_view name) {
    for (const auto& [type, candidate] : kNames) {
        if (candidate == name) return type;
    }
    return std::nullopt;
}

}  // namespace engine
