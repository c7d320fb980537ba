#pragma once

#include <deque>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/input/DeviceEvent.h"
#include "engine/input/DeviceEventObserver.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionType.h"
#include "engine/math/Vec2.h"

namespace engine {

class CoreServices;

// Owned by the engine instance. Front ends (or tests) feed device events; each is dispatched
// to the bound actions synchronously, in the order the actions were added.
class InputSystem {
public:
    // Actions keep their address for the system's lifetime. Throws std::invalid_argument for a
    // name already in use or a binding the action's type cannot have: that is a coding error,
    // whereas LoadActions reports bad data.
    InputAction& AddAction(std::string name, InputActionType type, std::vector<std::string> bindings);
    InputAction* Find(std::string_view name);
    const InputAction* Find(std::string_view name) const;

    // A press of a control already down (key repeat) and a release of one not down are ignored.
    void PressControl(std::string_view controlPath);
    void ReleaseControl(std::string_view controlPath);
    // The mouse or the primary touch moved; a zero delta is not a movement.
    void MovePointer(Vec2 deltaPixels, Vec2 positionPixels);
    Vec2 PointerPosition() const;

    // Adds the actions of a JSON array (see InputActionsJson.h). On any problem nothing is added
    // and the problems are returned, each naming the JSON Pointer of its place.
    std::vector<std::string> LoadActions(const nlohmann::json& document);

    // One observer at a time (a recorder); none detaches it. It sees every call above that a
    // device makes, ignored ones included, so that playing them again gives the same result.
    void SetObserver(DeviceEventObserver* observer) { observer_ = observer; }
    // The interface's pointer input is handled outside the actions but reaches the run all the
    // same; UiInput reports it here.
    void ReportInterfaceEvent(DeviceEvent::Kind kind, Vec2 screenPoint);
    // Called by the engine once its frame has run.
    void ReportFrameEnd(double realDelta);

private:
    InputAction& Emplace(std::string name, InputActionType type, std::vector<std::string> bindings);
    // Actions added by a handler during dispatch do not see the event being dispatched.
    void ForEachActionBoundTo(std::string_view controlPath, const std::function<void(InputAction&)>& visit);

    std::deque<InputAction> actions_;
    // Those bound to the pointer's movement, in the order added: it moves on most frames.
    std::vector<InputAction*> pointerDeltaActions_;
    std::set<std::string, std::less<>> heldControls_;
    Vec2 pointerPosition_;
    DeviceEventObserver* observer_ = nullptr;
};

// The input system of the engine that runs `core`'s objects; defined by the composition root.
InputSystem& InputSystemOf(CoreServices& core);

}  // namespace engine
