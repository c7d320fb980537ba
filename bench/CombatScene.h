#pragma once

#include "engine/Engine.h"

#include <vector>

namespace engine {
class Camera;
}

namespace game {

class UnitBase;

// A busy screen in play: 1,000 white player bullets flying up through 100
// drifting enemies of both colours, with the fixed step, contacts, damage and
// homing searches all included. `homingEvery` is how many bullets in each group
// share one homing bullet: 4 makes a quarter of them home, 0 none. Everything
// has a sprite and a camera sees the whole scene, for benchmarks that draw it
// too. Shared by the native benchmark and the browser's.
class CombatScene {
public:
    static constexpr int kBulletCount = 1000;
    static constexpr int kEnemyCount = 100;
    // Bullets cross the screen in about a second; then everything is put back.
    static constexpr int kFramesPerWave = 50;

    explicit CombatScene(int homingEvery);

    void Frame();
    // The same starting picture for every wave.
    void Reset();

    engine::Engine& GetEngine() { return engine_; }
    const engine::Camera& MainCamera() const { return *camera_; }

private:
    UnitBase* NewEnemy(int index);
    UnitBase* NewBullet(bool homing);

    engine::Engine engine_;
    engine::Camera* camera_ = nullptr;
    std::vector<UnitBase*> enemies_;
    std::vector<UnitBase*> bullets_;
};

}  // namespace game
