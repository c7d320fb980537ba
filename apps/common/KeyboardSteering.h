#pragma once

#include "engine/math/Vec2.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace apps {

// The keys that steer the ship like a finger moving at a steady speed, the same
// in every front end with a keyboard: the arrows and W, A, S, D, known by their
// control paths ("<Keyboard>/leftArrow", "<Keyboard>/a").
class KeyboardSteering {
public:
    // Remembers a steering key held or released; other controls are ignored.
    void Set(std::string_view controlPath, bool held);
    void ReleaseAll() { held_.clear(); }
    // The held keys' directions together, one long (so diagonals are no faster), y up.
    engine::Vec2 Direction() const;

    // An arrow key's direction, which also moves the interface's focus.
    static std::optional<engine::Vec2> ArrowDirection(std::string_view controlPath);

    // Pixels of the project's reference resolution a second.
    static constexpr float kSpeed = 640;

private:
    std::set<std::string, std::less<>> held_;
};

}  // namespace apps
