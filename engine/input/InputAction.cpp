/*
 * Turns presses, releases and pointer movement into performed notices and values that can be read
 * between them. State is updated before the handlers are raised, so a handler that reads the
 * action sees the new value.
 */
#include "engine/input/InputAction.h"

#include <algorithm>
#include <utility>

namespace engine {

InputAction::InputAction(std::string name, InputActionType type, std::vector<std::string> bindings)
    : name_(std::move(name)), type_(type), bindings_(std::move(bindings)) {}

const std::string& InputAction::Name() const { return name_; }
InputActionType InputAction::Type() const { return type_; }
std::span<const std::string> InputAction::Bindings() const { return bindings_; }

bool InputAction::IsBoundTo(std::string_view controlPath) const {
    return std::find(bindings_.begin(), bindings_.end(), controlPath) != bindings_.end();
}

void InputAction::Enable() { enabled_ = true; }

void InputAction::Disable() {
    enabled_ = false;
    // A movement from before the pause must not be read as current once enabled again.
    lastDelta_ = Vec2::Zero();
}

bool InputAction::Enabled() const { return enabled_; }

int InputAction::Subscribe(Handler performed) { return performed_.Subscribe(std::move(performed)); }
void InputAction::Unsubscribe(int id) { performed_.Unsubscribe(id); }

float InputAction::ReadValue() const {
    const bool pressable = type_ != InputActionType::PointerDelta;
    return enabled_ && pressable && heldControls_ > 0 ? 1.0f : 0.0f;
}

Vec2 InputAction::ReadVector() const { return enabled_ ? lastDelta_ : Vec2::Zero(); }

void InputAction::ControlPressed() {
    // Counted even while disabled, so that presses and releases stay paired; a control still held
    // when the action is enabled again reads as 1 without a new press.
    ++heldControls_;
    // Every press performs a button; a value performs only when it changes from 0 to 1.
    const bool performs = type_ == InputActionType::Button || (type_ == InputActionType::Value && heldControls_ == 1);
    if (enabled_ && performs) performed_.Raise(*this);
}

void InputAction::ControlReleased() {
    --heldControls_;
    // With two bound controls held, releasing one leaves the count at 1 and raises nothing;
    // releasing the other raises, and ReadValue then gives 0.
    if (enabled_ && type_ == InputActionType::Value && heldControls_ == 0) performed_.Raise(*this);
}

void InputAction::PointerMoved(Vec2 deltaPixels) {
    if (!enabled_ || type_ != InputActionType::PointerDelta) return;
    // Replaces the previous movement rather than adding to it.
    lastDelta_ = deltaPixels;
    performed_.Raise(*this);
}

}  // namespace engine
