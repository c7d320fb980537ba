#pragma once

#include "game/core/EHitType.h"

#include <concepts>

namespace engine {
class Random;
}

namespace game {

// What an enemy offers for receiving its colour's numbers when it is created.
template <class Enemy>
concept ReceivesEnemyStats = requires(Enemy& enemy, float factor, int value) {
    { enemy.HitType() } -> std::convertible_to<EHitType>;
    enemy.ApplySpeedScale(factor);
    enemy.InitializeHealthWithBaseMaxHealth(value);
    enemy.SetCurrentShootLevel(value);
};

// The run's enemy strength, kept per colour. The world owns one for the whole run;
// enemy upgrades raise it, and each enemy takes its colour's numbers when created,
// so later raises affect only enemies created afterwards.
struct GameWorldNumerics {
    int blackEnemyHealth = 1;
    int whiteEnemyHealth = 1;
    int blackEnemyNumIncrease = 0;
    int whiteEnemyNumIncrease = 0;
    float blackEnemySpeedIncrease = 0;
    float whiteEnemySpeedIncrease = 0;
    int blackEnemyShootLevel = 0;
    int whiteEnemyShootLevel = 0;

    // Every colour but Black takes the white numbers.
    template <ReceivesEnemyStats Enemy>
    void SetEnemyStats(Enemy& enemy) const {
        const bool black = IsBlack(enemy.HitType());
        enemy.ApplySpeedScale(1 + (black ? blackEnemySpeedIncrease : whiteEnemySpeedIncrease));
        enemy.InitializeHealthWithBaseMaxHealth(black ? blackEnemyHealth : whiteEnemyHealth);
        enemy.SetCurrentShootLevel(black ? blackEnemyShootLevel : whiteEnemyShootLevel);
    }

    // White or Black, a colour whose number was increased coming up more often.
    EHitType RandomColor(engine::Random& random) const;
    // The same draw with a smaller base weight per colour.
    EHitType GetTotalNumber(engine::Random& random) const;

    void InverseHealth();
    void InverseNum();
    void InverseSpeed();
};

}  // namespace game
