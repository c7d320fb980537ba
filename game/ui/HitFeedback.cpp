/*
 * Answers each hit on the ship with a flash, a shake and a vibration. OnShipHit, subscribed in
 * OnStart, sets the two timers, and OnUpdate runs them down.
 */
#include "game/ui/HitFeedback.h"

#include "engine/Engine.h"
#include "engine/camera/Camera.h"
#include "engine/math/MathConstants.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/ui/FrontEndControls.h"
#include "game/core/GameWorld.h"
#include "game/core/RunLookup.h"
#include "game/player/PlayerAirplane.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Over a shake of 0.25 seconds this makes 4.5 turns.
constexpr double kShakeTurnsPerSecond = 18;

}  // namespace

void HitFeedback::OnStart() {
    if (edgeFlash) edgeFlash->SetActive(false);
    PlayerAirplane* ship = RunShip();
    if (!ship) return;
    const engine::Ref<HitFeedback> self(this);
    ship->damageTaken.Subscribe([self] {
        if (self) self->OnShipHit();
    });
}

void HitFeedback::OnShipHit() {
    const PlayerSettingsData settings = FrontEndControls::Settings(GetEngine());
    // Set rather than added to, so a hit during a flash starts it afresh instead of prolonging it.
    flashLeft_ = flashSeconds;
    if (edgeFlash) edgeFlash->SetActive(true);
    if (!settings.reducedMotion) shakeLeft_ = shakeSeconds;
    engine::Vibration& vibration = GetEngine().Services().Vibration();
    if (vibration.Available() && settings.vibration) vibration.Request(vibrationMilliseconds);
}

void HitFeedback::OnUpdate() {
    const GameWorld* world = RunWorld();
    if (world && world->PlayerPaused()) return;
    const double elapsed = GetEngine().GetTime().UnscaledDeltaTime();
    if (flashLeft_ > 0) {
        flashLeft_ -= elapsed;
        if (flashLeft_ <= 0 && edgeFlash) edgeFlash->SetActive(false);
    }
    if (shakeLeft_ > 0) Shake(elapsed);
}

// A fixed wobble rather than random steps: the game's dice are for play alone.
void HitFeedback::Shake(double elapsed) {
    // Stopping at exactly 0 makes the last step's reach 0, which puts the picture back in place.
    shakeLeft_ = std::max(0.0, shakeLeft_ - elapsed);
    engine::Camera* camera = RunCamera();
    if (!camera) return;
    const auto phase = static_cast<float>((shakeSeconds - shakeLeft_) * kShakeTurnsPerSecond * 2 * engine::kPi);
    // The reach fades evenly: with 0.125 of 0.25 seconds left, a distance of 0.12 gives 0.06. The
    // lower bound keeps the division defined when shakeSeconds is 0. The factor 1.3 below puts the
    // two axes out of step, so the path is no plain circle.
    const float reach = shakeDistance * static_cast<float>(shakeLeft_ / std::max(shakeSeconds, 1e-3f));
    camera->SetDrawingOffset({reach * std::sin(phase), reach * std::cos(phase * 1.3f)});
}

void HitFeedback::Reflect(engine::TypeBuilder<HitFeedback>& type) {
    type.Name("HitFeedback")
        .Base<engine::Behaviour>()
        .Field("edgeFlash", &HitFeedback::edgeFlash)
        .Field("flashSeconds", &HitFeedback::flashSeconds)
        .Field("vibrationMilliseconds", &HitFeedback::vibrationMilliseconds)
        .Field("shakeSeconds", &HitFeedback::shakeSeconds)
        .Field("shakeDistance", &HitFeedback::shakeDistance);
}

}  // namespace game
