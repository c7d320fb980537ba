#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/InputActionType.h"
#include "engine/math/Vec2.h"

namespace engine {

// A named thing the player can do, decoupled from the controls that do it. Device events
// reach it only through its InputSystem. New actions start enabled; a disabled action does
// not fire and reads 0, but keeps track of its held controls, so a touch that began while it
// was disabled, or before the action was added, reads 1 once it is enabled
// (enabling itself fires nothing).
class InputAction {
public:
    using Handler = std::function<void(const InputAction&)>;

    InputAction(std::string name, InputActionType type, std::vector<std::string> bindings);
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& Name() const;
    InputActionType Type() const;
    std::span<const std::string> Bindings() const;
    bool IsBoundTo(std::string_view controlPath) const;

    void Enable();
    void Disable();
    bool Enabled() const;

    // Handlers may subscribe or unsubscribe from inside a handler of the same action.
    int Subscribe(Handler performed);
    void Unsubscribe(int id);

    // Button and value actions: 1 while a bound control is held. Pointer-delta actions: 0.
    float ReadValue() const;
    // Pointer-delta actions: the last movement in screen pixels. Others: zero.
    Vec2 ReadVector() const;

private:
    friend class InputSystem;

    void ControlPressed();
    void ControlReleased();
    void PointerMoved(Vec2 deltaPixels);

    std::string name_;
    InputActionType type_;
    std::vector<std::string> bindings_;
    bool enabled_ = true;
    int heldControls_ = 0;
    Vec2 lastDelta_;
    Event<const InputAction&> performed_;
};

}  // namespace engine
