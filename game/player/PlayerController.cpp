#include "game/player/PlayerController.h"

#include "engine/Engine.h"
#include "engine/camera/Camera.h"
#include "engine/input/InputAction.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/core/RunLookup.h"
#include "game/player/PlayerAirplane.h"

namespace game {

void PlayerController::OnCreate() {
    airPlaneRef_ = GetComponent<PlayerAirplane>();
    changeWeapon_ = FindAction(changeWeaponAction, engine::InputActionType::Button);
    startMoveTo_ = FindAction(startMoveToAction, engine::InputActionType::Value);
    moveDelta_ = FindAction(moveDeltaAction, engine::InputActionType::PointerDelta);
}

// The move action is only polled, so it needs no handler.
void PlayerController::OnStart() {
    if (changeWeapon_) {
        changeWeaponSubscription_ = changeWeapon_->Subscribe(
            [this](const engine::InputAction& action) { ActionChangeWeaponPerformed(action); });
    }
    if (moveDelta_) {
        moveDeltaSubscription_ =
            moveDelta_->Subscribe([this](const engine::InputAction& action) { ActionMoveDeltaPerformed(action); });
    }
}

void PlayerController::OnEnable() { SetActionsEnabled(true); }

void PlayerController::OnDisable() { SetActionsEnabled(false); }

void PlayerController::OnDestroy() {
    if (changeWeaponSubscription_ != 0) changeWeapon_->Unsubscribe(changeWeaponSubscription_);
    if (moveDeltaSubscription_ != 0) moveDelta_->Unsubscribe(moveDeltaSubscription_);
}

void PlayerController::ActionChangeWeaponPerformed(const engine::InputAction&) {
    if (IsIgnoringInput()) return;
    airPlaneRef_->ChangeShipColor();
}

// The pointer's screen movement becomes the same movement in the world, measured
// as the distance between two converted screen points.
void PlayerController::ActionMoveDeltaPerformed(const engine::InputAction& action) {
    if (!startMoveTo_ || startMoveTo_->ReadValue() <= 0) return;
    if (IsIgnoringInput()) return;
    const engine::Camera* camera = RunCamera();
    if (!camera) return;
    const engine::CameraView view = camera->View();
    const engine::Vec3 moved = view.ScreenToWorld(action.ReadVector());
    const engine::Vec3 origin = view.ScreenToWorld({0, 0});
    airPlaneRef_->MoveDelta({(moved.x - origin.x) * moveScale, (moved.y - origin.y) * moveScale});
}

// The actions belong to the whole game, so another user may have enabled them
// while this ship is dead.
bool PlayerController::IsIgnoringInput() const {
    if (!IsActiveAndEnabled() || !airPlaneRef_) return true;
    return IsRunPaused();
}

// An action of another kind would break what its handler relies on (a switch on
// every pointer movement, say), so it is reported and left unused.
engine::InputAction* PlayerController::FindAction(const std::string& name, engine::InputActionType kind) const {
    const std::string owner = "PlayerController of '" + GetGameObject().GetName() + "': ";
    engine::InputAction* action = GetEngine().Input().Find(name);
    if (!action) {
        GetEngine().GetLog().Error(owner + "there is no input action '" + name + "'.");
        return nullptr;
    }
    if (action->Type() != kind) {
        GetEngine().GetLog().Error(owner + "the input action '" + name + "' is of type '" +
                                   std::string(engine::InputActionTypeName(action->Type())) + "', expected '" +
                                   std::string(engine::InputActionTypeName(kind)) + "'.");
        return nullptr;
    }
    return action;
}

void PlayerController::SetActionsEnabled(bool enabled) {
    for (engine::InputAction* action : {changeWeapon_, startMoveTo_, moveDelta_}) {
        if (!action) continue;
        if (enabled) {
            action->Enable();
        } else {
            action->Disable();
        }
    }
}

void PlayerController::Reflect(engine::TypeBuilder<PlayerController>& type) {
    type.Name("PlayerController")
        .Base<engine::Behaviour>()
        .Field("changeWeaponAction", &PlayerController::changeWeaponAction)
        .Field("startMoveToAction", &PlayerController::startMoveToAction)
        .Field("moveDeltaAction", &PlayerController::moveDeltaAction)
        .Field("moveScale", &PlayerController::moveScale);
}

}  // namespace game
