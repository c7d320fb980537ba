/*
 * Routes device events to the actions bound to them. PressControl and ReleaseControl maintain the
 * set of held controls and pass on only real changes, while MovePointer goes through a separate
 * list of pointer-delta actions. The observer is told of an event before it is filtered or
 * dispatched. Actions enter through AddAction, which throws on bad input, or LoadActions, which
 * returns the errors; both end in Emplace, which does no checking itself.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/input/InputActionsJson.h"
#include "engine/input/InputBinding.h"

namespace engine {

InputAction& InputSystem::AddAction(std::string name, InputActionType type, std::vector<std::string> bindings) {
    // Name and bindings are checked before Emplace, so a throw leaves the system as it was.
    if (Find(name) != nullptr) throw std::invalid_argument(fmt::format("input action \"{}\" already exists", name));
    for (const std::string& binding : bindings) {
        if (const auto problem = BindingProblem(type, binding)) {
            throw std::invalid_argument(fmt::format("input action \"{}\": {}", name, *problem));
        }
    }
    return Emplace(std::move(name), type, std::move(bindings));
}

// A control held down before the action existed counts as held, so that its release
// is not taken for the release of a later press.
InputAction& InputSystem::Emplace(std::string name, InputActionType type, std::vector<std::string> bindings) {
    InputAction& action = actions_.emplace_back(std::move(name), type, std::move(bindings));
    // Counts held controls, not bindings, to match ForEachActionBoundTo, which visits an action
    // once per control. With two of its controls already down the action starts at 2 and needs
    // both releases to reach 0.
    action.heldControls_ =
        static_cast<int>(std::count_if(heldControls_.begin(), heldControls_.end(),
                                       [&](const std::string& control) { return action.IsBoundTo(control); }));
    // The stored address stays valid because a deque does not move its elements when it grows at
    // the end.
    if (action.IsBoundTo(kPointerDeltaPath)) pointerDeltaActions_.push_back(&action);
    return action;
}

InputAction* InputSystem::Find(std::string_view name) {
    return const_cast<InputAction*>(std::as_const(*this).Find(name));
}

const InputAction* InputSystem::Find(std::string_view name) const {
    const auto found = std::find_if(actions_.begin(), actions_.end(),
                                    [name](const InputAction& action) { return action.Name() == name; });
    return found == actions_.end() ? nullptr : &*found;
}

void InputSystem::PressControl(std::string_view controlPath) {
    if (observer_) observer_->OnDeviceEvent({DeviceEvent::Kind::PressControl, std::string(controlPath), {}, {}});
    // The set is updated before the handlers run, so an action added by one of them already counts
    // this control as held, although it is not visited for this press.
    if (!heldControls_.emplace(controlPath).second) return;
    ForEachActionBoundTo(controlPath, [](InputAction& action) { action.ControlPressed(); });
}

void InputSystem::ReleaseControl(std::string_view controlPath) {
    if (observer_) observer_->OnDeviceEvent({DeviceEvent::Kind::ReleaseControl, std::string(controlPath), {}, {}});
    const auto held = heldControls_.find(controlPath);
    if (held == heldControls_.end()) return;
    // Erased before dispatch, so an action added by a handler does not start with a held control
    // whose release it would miss.
    heldControls_.erase(held);
    ForEachActionBoundTo(controlPath, [](InputAction& action) { action.ControlReleased(); });
}

void InputSystem::MovePointer(Vec2 deltaPixels, Vec2 positionPixels) {
    if (observer_) observer_->OnDeviceEvent({DeviceEvent::Kind::MovePointer, {}, deltaPixels, positionPixels});
    // Stored before the zero test and the dispatch: handlers already read the new position, and a
    // move without a delta still updates it.
    pointerPosition_ = positionPixels;
    if (deltaPixels == Vec2::Zero()) return;
    // By index: an action added by a handler may move the list.
    const std::size_t count = pointerDeltaActions_.size();
    for (std::size_t index = 0; index < count; ++index) pointerDeltaActions_[index]->PointerMoved(deltaPixels);
}

Vec2 InputSystem::PointerPosition() const { return pointerPosition_; }

void InputSystem::ReportInterfaceEvent(DeviceEvent::Kind kind, Vec2 screenPoint) {
    // Only the observer hears of this: no action fires and pointerPosition_ keeps its value.
    if (observer_) observer_->OnDeviceEvent({kind, {}, {}, screenPoint});
}

void InputSystem::ReportFrameEnd(double realDelta) {
    if (observer_) observer_->OnFrameEnd(realDelta);
}

std::vector<std::string> InputSystem::LoadActions(const nlohmann::json& document) {
    std::vector<InputActionDefinition> definitions;
    const auto nameTaken = [this](std::string_view name) { return Find(name) != nullptr; };
    std::vector<std::string> errors = ReadInputActions(document, nameTaken, definitions);
    if (!errors.empty()) return errors;
    for (InputActionDefinition& definition : definitions) {
        // AddAction's checks are not repeated, since ReadInputActions has already reported
        // duplicate names and unfit bindings.
        Emplace(std::move(definition.name), definition.type, std::move(definition.bindings));
    }
    return errors;
}

void InputSystem::ForEachActionBoundTo(std::string_view controlPath, const std::function<void(InputAction&)>& visit) {
    const std::size_t count = actions_.size();
    // Indexed because a handler may add actions, and emplace_back invalidates deque iterators.
    // With 3 actions at the start, one added meanwhile gets index 3 and is not reached.
    for (std::size_t index = 0; index < count; ++index) {
        if (actions_[index].IsBoundTo(controlPath)) visit(actions_[index]);
    }
}

}  // namespace engine
