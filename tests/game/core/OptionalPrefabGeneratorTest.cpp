/*
 * Exercises a generator that first decides by chance whether a draw yields anything and then picks
 * one of its available templates. The number of available templates selects the chance, and the
 * chance together with a reference length caps how many results or empty draws may follow one
 * another. Reset loads the initial templates, so tests call it before adding more. The random
 * source has a fixed seed, so the counted draws repeat from run to run.
 */
#include "engine/Engine.h"
#include "engine/math/Random.h"
#include "game/core/OptionalPrefabGenerator.h"
#include "tests/game/GameTestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace game::test {
namespace {

// The largest int stands for "no cap".
constexpr int kUnlimited = std::numeric_limits<int>::max();

// One chance and reference length with the two streak caps they must give. Where both caps are
// finite they add up to the reference length, as in 2 + 8 = 10.
struct CapCase {
    const char* name;
    float chance;
    int refNum;
    int maxResults;
    int maxEmpty;
};

// Halves round to the even neighbour: 0.25 × 10 = 2.5 gives 2, 0.35 × 10 = 3.5 gives 4.
const CapCase kCapCases[] = {
    {"ThreeTenths", 0.3f, 10, 3, 7},
    {"Half", 0.5f, 10, 5, 5},
    {"QuarterRoundsHalfDown", 0.25f, 10, 2, 8},
    {"ThirtyFivePercentRoundsHalfUp", 0.35f, 10, 4, 6},
    {"Never", 0, 10, 0, kUnlimited},
    {"Always", 1, 10, kUnlimited, 0},
    {"NoReferenceLength", 0.5f, 0, kUnlimited, kUnlimited},
};

class StreakCapTest : public ::testing::TestWithParam<CapCase> {};

TEST_P(StreakCapTest, CapsFollowTheChanceAndTheReferenceLength) {
    const CapCase& cap = GetParam();
    OptionalPrefabGenerator generator;
    // No template is available here, so the entry at index 0 is the chance in force.
    generator.countVersusChance = {cap.chance};
    generator.repeatPreventRefNum = cap.refNum;
    EXPECT_EQ(generator.MaxHasResultCount(), cap.maxResults);
    EXPECT_EQ(generator.MaxNoResultCount(), cap.maxEmpty);
}

INSTANTIATE_TEST_SUITE_P(Caps, StreakCapTest, ::testing::ValuesIn(kCapCases),
                         [](const auto& info) { return info.param.name; });

class OptionalPrefabGeneratorTest : public ::testing::Test {
protected:
    OptionalPrefabGeneratorTest() {
        // The index is the number of available templates: none gives 0, one gives 0.5, two or more
        // give 1. The initial template a does not count until Reset is called.
        generator.countVersusChance = {0, 0.5f, 1};
        generator.initialAvailablePrefabs = {a};
    }

    // Longest runs of results and of empty draws over `draws` draws.
    std::pair<int, int> LongestStreaks(int draws) {
        int results = 0, empties = 0, longestResults = 0, longestEmpties = 0;
        for (int i = 0; i < draws; ++i) {
            const bool yielded = generator.NextRandom(random, nullptr) != nullptr;
            results = yielded ? results + 1 : 0;
            empties = yielded ? 0 : empties + 1;
            longestResults = std::max(longestResults, results);
            longestEmpties = std::max(longestEmpties, empties);
        }
        return {longestResults, longestEmpties};
    }

    // Must stay above a and b, which are created in its engine while the members are initialised
    // in order.
    GameTestEngine game;
    engine::GameObject& a = game.engine.CreateObject("A");
    engine::GameObject& b = game.engine.CreateObject("B");
    engine::Random random{3};
    OptionalPrefabGenerator generator;
};

TEST_F(OptionalPrefabGeneratorTest, TheChanceDependsOnHowManyTemplatesAreAvailable) {
    EXPECT_FLOAT_EQ(generator.HasResultChance(), 0);
    EXPECT_EQ(LongestStreaks(200), std::make_pair(0, 200));

    // Now a is available, so the chance is 0.5. The cap of 5 comes from the generator's default
    // reference length, which this fixture leaves alone.
    generator.Reset();
    EXPECT_FLOAT_EQ(generator.HasResultChance(), 0.5f);
    // With the chance 0.5 over 2000 draws, runs of 5 come up on both sides.
    EXPECT_EQ(LongestStreaks(2000), std::make_pair(5, 5));

    // The same template added twice counts twice. Together with a that makes three, which is past
    // the end of the chance list, so its last entry applies.
    generator.AddPrefab(b);
    generator.AddPrefab(b);
    EXPECT_FLOAT_EQ(generator.HasResultChance(), 1);
    EXPECT_EQ(LongestStreaks(200), std::make_pair(200, 0));
}

TEST_F(OptionalPrefabGeneratorTest, ATemplateAddedTwiceIsPickedTwiceAsOften) {
    // Any available template gives the chance 1, so no draw is empty and each one counts towards
    // the share of b.
    generator.countVersusChance = {0, 1};
    generator.Reset();
    generator.AddPrefab(b);
    generator.AddPrefab(b);
    constexpr int kDraws = 30000;
    int picksOfB = 0;
    for (int i = 0; i < kDraws; ++i) picksOfB += generator.NextRandom(random, nullptr) == &b ? 1 : 0;
    // Two in three, within 1.5 % of the draws (about five standard deviations).
    EXPECT_NEAR(picksOfB, kDraws * 2.0 / 3.0, kDraws * 0.015);
}

TEST_F(OptionalPrefabGeneratorTest, ResetForgetsAddedTemplatesAndBothCounters) {
    generator.Reset();
    generator.AddPrefab(b);
    EXPECT_TRUE(generator.IsPrefabAvailable(b));
    // Set by hand to values other than 0, so the checks below show that Reset clears them.
    generator.hasResultCount = 3;
    generator.noResultCount = 2;

    generator.Reset();

    EXPECT_EQ(generator.availablePrefabs, (std::vector<engine::Ref<engine::GameObject>>{a}));
    EXPECT_TRUE(generator.IsPrefabAvailable(a));
    EXPECT_FALSE(generator.IsPrefabAvailable(b));
    EXPECT_EQ(generator.hasResultCount, 0);
    EXPECT_EQ(generator.noResultCount, 0);
}

// Bad configuration yields nothing rather than reading outside a list.
TEST_F(OptionalPrefabGeneratorTest, NoChancesOrNoTemplatesYieldNothing) {
    generator.countVersusChance.clear();
    generator.Reset();
    EXPECT_FLOAT_EQ(generator.HasResultChance(), 0);
    EXPECT_EQ(generator.NextRandom(random, nullptr), nullptr);

    generator.countVersusChance = {1};
    generator.initialAvailablePrefabs.clear();
    generator.Reset();
    // Even with the chance 1 there is nothing to pick. Each of the three draws still takes its
    // place in the list, as a null reference.
    EXPECT_EQ(generator.NextRandomN(3, random, nullptr), (std::vector<engine::Ref<engine::GameObject>>(3)));
}

TEST_F(OptionalPrefabGeneratorTest, AnInstanceCarriesTheAddedTemplatesAndCounters) {
    generator.Reset();
    generator.AddPrefab(b);
    generator.noResultCount = 4;

    const auto copy = std::dynamic_pointer_cast<OptionalPrefabGenerator>(generator.CreateInstance());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->IsPrefabAvailable(b));
    EXPECT_EQ(copy->noResultCount, 4);
    // Resetting the copy drops b from its own list. The original must still have b, which shows
    // that the two lists are separate.
    copy->Reset();
    EXPECT_TRUE(generator.IsPrefabAvailable(b));
}

}  // namespace
}  // namespace game::test
