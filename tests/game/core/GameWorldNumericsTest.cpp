/*
 * Checks how the numbers set for each colour reach an enemy, how often each colour is drawn and
 * what the inverting calls swap. SetEnemyStats is given an EnemyDouble, which has the methods it
 * calls and keeps the results, so neither engine nor scene is needed. The draws use a fixed seed,
 * which makes the measured shares repeatable.
 */
#include "engine/math/Random.h"
#include "game/core/GameWorldNumerics.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

// Records what the numerics give an enemy, in call order.
struct EnemyDouble {
    explicit EnemyDouble(EHitType colour, float speedScale = 1) : colour(colour), speedScale(speedScale) {}

    EHitType colour;
    float speedScale;
    // No test expects -1, so a value that was never handed over stands out.
    int baseHealth = -1;
    int shootLevel = -1;

    EHitType HitType() const { return colour; }
    void ApplySpeedScale(float factor) { speedScale *= factor; }
    void InitializeHealthWithBaseMaxHealth(int base) { baseHealth = base; }
    void SetCurrentShootLevel(int level) { shootLevel = level; }
};

// Black and white differ in each value set here, so a mix-up of colours or a missing swap cannot
// go unnoticed. The number increases keep their defaults.
GameWorldNumerics DistinctColours() {
    GameWorldNumerics numerics;
    numerics.blackEnemyHealth = 3;
    numerics.blackEnemySpeedIncrease = 0.5f;
    numerics.blackEnemyShootLevel = 2;
    numerics.whiteEnemyHealth = 7;
    numerics.whiteEnemySpeedIncrease = 0.25f;
    numerics.whiteEnemyShootLevel = 1;
    return numerics;
}

TEST(GameWorldNumericsTest, EnemiesTakeTheNumbersOfTheirColourAndNeuralCountsAsWhite) {
    struct Case {
        EHitType colour;
        float speedScale;
        int baseHealth;
        int shootLevel;
    };
    const GameWorldNumerics numerics = DistinctColours();
    // The expected scale is 1 plus the colour's increase: 1 + 0.5 for black and 1 + 0.25 for
    // white.
    for (const Case c :
         {Case{EHitType::Black, 1.5f, 3, 2}, Case{EHitType::White, 1.25f, 7, 1}, Case{EHitType::Neural, 1.25f, 7, 1}}) {
        EnemyDouble enemy(c.colour);
        numerics.SetEnemyStats(enemy);
        EXPECT_FLOAT_EQ(enemy.speedScale, c.speedScale) << static_cast<int>(c.colour);
        EXPECT_EQ(enemy.baseHealth, c.baseHealth) << static_cast<int>(c.colour);
        EXPECT_EQ(enemy.shootLevel, c.shootLevel) << static_cast<int>(c.colour);
    }
}

TEST(GameWorldNumericsTest, TheSpeedIncreaseMultipliesTheEnemysOwnScale) {
    EnemyDouble enemy(EHitType::Black, 2);
    DistinctColours().SetEnemyStats(enemy);
    // 2 * (1 + 0.5) is 3; adding the increase to the scale would give 2.5.
    EXPECT_FLOAT_EQ(enemy.speedScale, 3);
}

// Returns the fraction of black among 20000 draws. Taking the drawing method as a member pointer
// lets one table cover both methods, and each call starts again from the same seed.
double BlackShare(EHitType (GameWorldNumerics::*draw)(engine::Random&) const, int blackIncrease, int whiteIncrease) {
    GameWorldNumerics numerics;
    numerics.blackEnemyNumIncrease = blackIncrease;
    numerics.whiteEnemyNumIncrease = whiteIncrease;
    engine::Random random(42);
    constexpr int kDraws = 20000;
    int black = 0;
    for (int i = 0; i < kDraws; ++i) {
        const EHitType colour = (numerics.*draw)(random);
        EXPECT_NE(colour, EHitType::Neural);
        black += colour == EHitType::Black ? 1 : 0;
    }
    return static_cast<double>(black) / kDraws;
}

TEST(GameWorldNumericsTest, ColourDrawsAreWeightedByTheNumberIncreases) {
    struct Case {
        EHitType (GameWorldNumerics::*draw)(engine::Random&) const;
        int blackIncrease;
        int whiteIncrease;
        double blackShare;
    };
    // The shares fit a weight of 2 plus the increase for RandomColor, so black +2 gives (2 + 2) /
    // (4 + 2) = 4/6. For GetTotalNumber they fit 1 plus the increase, so the same +2 gives (1 + 2)
    // / (2 + 2) = 3/4.
    const Case cases[] = {
        {&GameWorldNumerics::RandomColor, 0, 0, 0.5},        {&GameWorldNumerics::RandomColor, 2, 0, 4.0 / 6},
        {&GameWorldNumerics::RandomColor, 0, 2, 2.0 / 6},    {&GameWorldNumerics::GetTotalNumber, 0, 0, 0.5},
        {&GameWorldNumerics::GetTotalNumber, 2, 0, 3.0 / 4},
    };
    for (const Case& c : cases) {
        // One standard deviation is about 0.0035 at this number of draws, so 0.015 leaves ample
        // room for chance, yet it is far less than the 0.083 between 4/6 and 3/4.
        EXPECT_NEAR(BlackShare(c.draw, c.blackIncrease, c.whiteIncrease), c.blackShare, 0.015)
            << "black +" << c.blackIncrease << ", white +" << c.whiteIncrease;
    }
}

TEST(GameWorldNumericsTest, InversionsSwapOnePairEach) {
    GameWorldNumerics numerics = DistinctColours();
    numerics.blackEnemyNumIncrease = 4;

    numerics.InverseHealth();
    EXPECT_EQ(numerics.blackEnemyHealth, 7);
    EXPECT_EQ(numerics.whiteEnemyHealth, 3);
    EXPECT_FLOAT_EQ(numerics.blackEnemySpeedIncrease, 0.5f) << "only health is swapped";

    // The white increase was left at its default of 0, so the swap must turn 4 and 0 into 0 and 4.
    numerics.InverseNum();
    EXPECT_EQ(numerics.blackEnemyNumIncrease, 0);
    EXPECT_EQ(numerics.whiteEnemyNumIncrease, 4);

    numerics.InverseSpeed();
    EXPECT_FLOAT_EQ(numerics.blackEnemySpeedIncrease, 0.25f);
    EXPECT_FLOAT_EQ(numerics.whiteEnemySpeedIncrease, 0.5f);
}

}  // namespace
}  // namespace game::test
