#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// What a hit on the ship feels like besides its blink: the screen's edges flash for a moment
// (in real time, so a pause right after a hit keeps nothing lit), and a phone vibrates shortly
// where the player's settings allow it.
class HitFeedback final : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> edgeFlash;
    float flashSeconds = 0.3f;
    int vibrationMilliseconds = 120;

    void OnStart() override;
    void OnUpdate() override;

    static void Reflect(engine::TypeBuilder<HitFeedback>& type);

private:
    void OnShipHit();

    double flashLeft_ = 0;
};

}  // namespace game
