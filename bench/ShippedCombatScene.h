#pragma once

#include "engine/Engine.h"
#include "engine/core/Ref.h"

#include <filesystem>
#include <vector>

namespace game {

class UnitBase;

// The busiest screen the shipped game reaches, built from its own templates: the
// ship's homing bullets of both colours at the top weapon level (radius 4 and the
// top turn speed of 270 degrees a second, as the templates and the ship carry them)
// among enemies of every ordinary kind and their straight-flying bullets. At the
// top level the ship fires 8 bullets 6 times a second and they leave the view
// within a second, so about 40 are alive; autopilot runs peak at 21 enemies. The
// scene holds more of both. Nothing dies and no bullet is used up, so the picture
// keeps its size; the enemies' own shooting adds its few bullets in the first
// seconds of every scene.
class ShippedCombatScene {
public:
    static constexpr int kPlayerBulletCount = 64;
    static constexpr int kEnemyCount = 40;
    static constexpr int kEnemyBulletCount = 64;
    static constexpr int kFramesPerWave = 50;

    explicit ShippedCombatScene(const std::filesystem::path& contentDirectory);

    void Frame();
    void Reset();

private:
    UnitBase& NewUnit(const char* templateName);
    void ExpectEveryUnitAlive() const;

    engine::Engine engine_;
    std::vector<engine::Ref<UnitBase>> playerBullets_;
    std::vector<engine::Ref<UnitBase>> enemies_;
    std::vector<engine::Ref<UnitBase>> enemyBullets_;
};

}  // namespace game
