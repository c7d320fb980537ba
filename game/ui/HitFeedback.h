#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// What a hit on the ship feels like besides its blink: the screen's edges flash for a moment,
// the picture shakes a little (not with the player's reduced motion; only the drawing moves,
// never the camera the game reads) and a phone vibrates shortly where the player's settings
// allow it. Both run in real time and stand still while the player's pause is open.
class HitFeedback final : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> edgeFlash;
    float flashSeconds = 0.3f;
    int vibrationMilliseconds = 120;
    float shakeSeconds = 0.25f;
    float shakeDistance = 0.12f;  // world units at the start, fading to none

    void OnStart() override;
    void OnUpdate() override;

    static void Reflect(engine::TypeBuilder<HitFeedback>& type);

private:
    void OnShipHit();
    void Shake(double elapsed);

    double flashLeft_ = 0;
    double shakeLeft_ = 0;
};

}  // namespace game
