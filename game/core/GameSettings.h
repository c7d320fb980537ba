#pragma once

#include "engine/core/Behaviour.h"

#include <vector>

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

// The run's fixed tuning, set on the run root's object and read through the run
// root's `settings`. Nothing changes it during a run.
class GameSettings final : public engine::Behaviour {
public:
    float globalSpeed = 0.3f;  // world units per second
    float cameraHeight = 5;    // half the visible height
    // Experience that completes each level; levels beyond the list use the last entry.
    std::vector<int> experienceToLevelUp;
    int maxEnemyShootLevel = 4;
    int maxEnemyHealthUpgrade = 100;
    int maxEnemyAmountUpgrade = 100;
    float maxSpeedIncrease = 3.0f;
    float maxShootFactorAfterSwitchWeapon = 2.0f;
    int maxExtraDamageAfterSwitchWeapon = 2;
    int maxMaxHealth = 10;
    int gameRoundToEnd = 3;  // destroyed bosses that win the run
    // The share of the view's height, from its top, that the display covers: the ship stays below it.
    float displayCoverTop = 0;

    // An empty list needs 0, which the callers report as a level that cannot be
    // gained; a negative level reads the first entry.
    int ExperienceForLevelUp(int currentLevel) const;

    static void Reflect(engine::TypeBuilder<GameSettings>& type);
};

}  // namespace game
