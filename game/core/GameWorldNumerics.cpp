/*
 * Draws enemy colours at random, weighted by each colour's number increase, and swaps the black
 * and white values of a stat.
 */
#include "game/core/GameWorldNumerics.h"

#include "engine/math/Random.h"

#include <utility>

namespace game {

namespace {

// Weights 3 and 2 draw from 0 to 5, and a result below 3 is Black.
EHitType ColorByWeight(engine::Random& random, float blackWeight, float whiteWeight) {
    return random.Range(0.0f, blackWeight + whiteWeight) < blackWeight ? EHitType::Black : EHitType::White;
}

}  // namespace

EHitType GameWorldNumerics::RandomColor(engine::Random& random) const {
    return ColorByWeight(random, static_cast<float>(blackEnemyNumIncrease + 2),
                         static_cast<float>(whiteEnemyNumIncrease + 2));
}

// The smaller base makes increases count for more: one black increase gives Black 2 in 3 here, but
// 3 in 5 in RandomColor.
EHitType GameWorldNumerics::GetTotalNumber(engine::Random& random) const {
    return ColorByWeight(random, static_cast<float>(blackEnemyNumIncrease + 1),
                         static_cast<float>(whiteEnemyNumIncrease + 1));
}

void GameWorldNumerics::InverseHealth() { std::swap(blackEnemyHealth, whiteEnemyHealth); }

void GameWorldNumerics::InverseNum() { std::swap(blackEnemyNumIncrease, whiteEnemyNumIncrease); }

void GameWorldNumerics::InverseSpeed() { std::swap(blackEnemySpeedIncrease, whiteEnemySpeedIncrease); }

}  // namespace game
