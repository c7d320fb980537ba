#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class InputAction;
enum class InputActionType;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

class PlayerAirplane;

// Turns touch input into ship commands: a drag moves the ship by the finger's
// movement (it does not jump to the finger), a separate action switches its
// colour. Both are ignored while the world is paused. The actions are named in
// content and live in the engine's input system; this component enables them
// only while it is active, so a dead ship hears nothing.
class PlayerController final : public engine::Behaviour {
public:
    std::string changeWeaponAction = "ChangeWeapon";  // button
    std::string startMoveToAction = "StartMoveTo";    // value, above 0 while a touch is held
    std::string moveDeltaAction = "MoveDelta";        // pointer delta in screen pixels
    // Ship movement per finger movement, both in world units.
    float moveScale = 1.5f;

    PlayerAirplane* AirPlane() const { return airPlaneRef_.Get(); }

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Reflect(engine::TypeBuilder<PlayerController>& type);

private:
    void ActionChangeWeaponPerformed(const engine::InputAction& action);
    void ActionMoveDeltaPerformed(const engine::InputAction& action);
    engine::InputAction* FindAction(const std::string& name, engine::InputActionType kind) const;
    void SetActionsEnabled(bool enabled);
    bool IsIgnoringInput() const;

    engine::Ref<PlayerAirplane> airPlaneRef_;
    engine::InputAction* changeWeapon_ = nullptr;
    engine::InputAction* startMoveTo_ = nullptr;
    engine::InputAction* moveDelta_ = nullptr;
    int changeWeaponSubscription_ = 0;
    int moveDeltaSubscription_ = 0;
};

}  // namespace game
