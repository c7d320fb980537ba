#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// Short signs of what the run is about to ask: a level gained lights a glow around the
// level-up button, and a boss coming into the run shows a warning banner for a moment. Both
// last in real time, held while the player's pause is open.
class RunCues final : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> levelUpGlow;
    engine::Ref<engine::GameObject> bossBanner;
    float glowSeconds = 1.2f;
    float bannerSeconds = 2.5f;

    void OnStart() override;
    void OnUpdate() override;

    static void Reflect(engine::TypeBuilder<RunCues>& type);

private:
    static void Count(double& left, double elapsed, engine::GameObject* shown);

    int levelSeen_ = 0;
    bool bossSeen_ = false;
    double glowLeft_ = 0;
    double bannerLeft_ = 0;
};

}  // namespace game
