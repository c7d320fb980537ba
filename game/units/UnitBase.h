#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vec2.h"
#include "game/core/EUnitCamp.h"
#include "game/units/IActivatable.h"

namespace game {

// The moving part of every enemy and bullet: once activated it moves in each
// fixed step along its two speed curves, and it removes itself when it leaves
// the world's rectangle.
class UnitBase : public engine::Behaviour, public IActivatable {
public:
    // The rectangle outside which a unit destroys itself; it has no upper edge.
    static constexpr float kWorldHalfWidth = 20.0f;
    static constexpr float kWorldBottom = -100.0f;

    engine::AnimationCurve HorizonSpeedCurve;
    engine::AnimationCurve VerticalSpeedCurve;
    engine::Vec2 UnitMoveSpeedScale = engine::Vec2::One();
    EUnitCamp unitCamp = EUnitCamp::Player;
    bool bIsActivated = false;

    bool GetIsActivated() const override { return bIsActivated; }
    void Activated(bool isactivated) override { bIsActivated = isactivated; }

    float SpeedScale() const { return speedScale; }
    void SetSpeedScale(float value) { speedScale = value; }
    float CurrentLiveTime() const { return currentLiveTime; }

    // The curve velocity at the current live time, without SpeedScale.
    engine::Vec2 WorldVelocity() const;

    void MoveUnitBy(float deltaX, float deltaY);
    // Constant velocity from now on; the caller activates the unit itself.
    void SetWorldVelocity(engine::Vec2 velocity);
    void SetForward(engine::Vec2 forwardDirection);

    void OnFixedUpdate() override;

    static void Reflect(engine::TypeBuilder<UnitBase>& type);

private:
    static bool IsOutsideWorld(engine::Vec2 position);

    float currentLiveTime = 0.0f;
    float speedScale = 1.0f;
};

}  // namespace game
