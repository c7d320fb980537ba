/*
 * Checks that a binding string fits its action type, returning nullopt when it does and a readable
 * message when it does not. Pointer-delta actions need one exact path, while the other types need
 * a known device prefix.
 */
#include "engine/input/InputBinding.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

namespace engine {

namespace {

// The window stands for itself: front ends press "<Window>/focusLost" while it is out of sight.
constexpr std::array<std::string_view, 5> kPressableDevices{"<Mouse>/", "<Touchscreen>/", "<Keyboard>/", "<Gamepad>/",
                                                            "<Window>/"};

bool IsPressableControlPath(std::string_view path) {
    return std::any_of(kPressableDevices.begin(), kPressableDevices.end(), [path](std::string_view device) {
        // Strictly longer, so a bare "<Mouse>/" of 8 characters is refused. The comparison is
        // case-sensitive, and the text after the prefix is not examined.
        return path.size() > device.size() && path.substr(0, device.size()) == device;
    });
}

}  // namespace

std::optional<std::string> BindingProblem(InputActionType type, std::string_view binding) {
    if (type == InputActionType::PointerDelta) {
        if (binding == kPointerDeltaPath) return std::nullopt;
        return fmt::format("expected \"{}\" for a pointerDelta action, got \"{}\"", kPointerDeltaPath, binding);
    }
    if (IsPressableControlPath(binding)) return std::nullopt;
    return fmt::format(
        "expected a control path \"<Mouse|Touchscreen|Keyboard|Gamepad|Window>/control\" for a {} action, got \"{}\"",
        InputActionTypeName(type), binding);
}

}  // namespace engine
