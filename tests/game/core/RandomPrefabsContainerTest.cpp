/*
 * Exercises the weighted draw: a helper that picks an index in proportion to a list of weights,
 * and a container that changes its working weights with every draw. The container keeps base
 * weights in its pool and current ones in actualWeights, which tests read, and sometimes set, to
 * follow single steps. Probes on the templates make entries selectable or not, so many draws have
 * a known result. The remaining checks count draws from random sources with fixed seeds.
 */
#include "engine/Engine.h"
#include "engine/math/Random.h"
#include "game/core/MathUtils.h"
#include "game/core/RandomPrefabsContainer.h"
#include "tests/game/GameTestEngine.h"
#include "tests/game/upgrades/SelectableProbe.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game::test {
namespace {

using OrvUtils::MathUtils;

TEST(IndexByChanceTest, DrawsInProportionAndSendsBoundariesAndZerosToTheLowerIndex) {
    engine::Random random(11);
    const std::vector<float> zeros{0, 0, 0};
    const std::vector<float> none;
    EXPECT_EQ(MathUtils::IndexByChance(zeros, random), 0);
    // An empty list also gives index 0, so a caller must check for an empty list before using the
    // result as an index.
    EXPECT_EQ(MathUtils::IndexByChance(none, random), 0);

    // [1, 0, 1]: a draw of exactly 1 meets the running sum of index 0 first, and the
    // empty middle entry can never be reached.
    const std::vector<float> gap{1, 0, 1};
    std::map<int, int> counts;
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i) ++counts[MathUtils::IndexByChance(gap, random)];
    EXPECT_EQ(counts[1], 0);
    // Half each, within 2 % of the draws (about six standard deviations).
    EXPECT_NEAR(counts[0], kDraws / 2, kDraws * 0.02);
    EXPECT_NEAR(counts[2], kDraws / 2, kDraws * 0.02);
}

class RandomPrefabsContainerTest : public ::testing::Test {
protected:
    RandomPrefabsContainerTest() { game.engine.Types().Register<SelectableProbe>(); }

    engine::GameObject& Template(const std::string& name) { return game.engine.CreateObject(name); }
    // The factor is the share of its weight that an entry loses when drawn. The lasting share is
    // the part of the missing weight that is still missing after the next recovery: with 0.25, an
    // entry at 4 of 8 misses 4, keeps missing 1 and so returns to 7.
    WeightPrefabPair Entry(engine::GameObject& prefab, float weight, float factor = 0.5f, float lasting = 0.5f) {
        return {.weight = weight, .prefab = prefab, .repeatPreventFactor = factor, .repeatPreventLasting = lasting};
    }
    engine::Ref<engine::GameObject> Draw() { return container.NextRandom(random, nullptr); }

    GameTestEngine game;
    engine::Random random{5};
    RandomPrefabsContainer container;
};

// Both shares 0.5: each draw first recovers half of the missing weight of every
// entry, then halves the drawn entry's weight.
TEST_F(RandomPrefabsContainerTest, ADrawnEntryLosesWeightAndEveryEntryRecoversWithEachDraw) {
    engine::GameObject& a = Template("A");
    engine::GameObject& b = Template("B");
    auto& aProbe = a.AddComponent<SelectableProbe>();
    container.prefabsPool = {Entry(a, 10), Entry(b, 1)};
    auto& bProbe = b.AddComponent<SelectableProbe>();
    // With b out of the draw, a must be picked although the draw is random, so its weights can be
    // given exactly.
    bProbe.selectable = false;

    EXPECT_EQ(Draw(), &a);
    EXPECT_FLOAT_EQ(container.actualWeights[0], 5);
    // The weight of a recovers from 5 to 7.5 and is then halved to 3.75.
    EXPECT_EQ(Draw(), &a);
    EXPECT_FLOAT_EQ(container.actualWeights[0], 3.75f);

    // Selectability is read at each draw, so it can be switched between draws. From here a only
    // recovers: 3.75 misses 6.25 and gains 3.125, then 6.875 misses 3.125 and gains 1.5625.
    aProbe.selectable = false;
    bProbe.selectable = true;
    EXPECT_EQ(Draw(), &b);
    EXPECT_FLOAT_EQ(container.actualWeights[0], 6.875f);
    EXPECT_EQ(Draw(), &b);
    EXPECT_FLOAT_EQ(container.actualWeights[0], 8.4375f);
}

TEST_F(RandomPrefabsContainerTest, WeightsAreBuiltOnFirstUseAndResetToTheBaseWeights) {
    container.prefabsPool = {Entry(Template("A"), 3), Entry(Template("B"), 1)};
    EXPECT_TRUE(container.actualWeights.empty());
    // Drawn only for its side effect of building one working weight for each pool entry.
    Draw();
    EXPECT_EQ(container.actualWeights.size(), 2u);
    container.Reset();
    EXPECT_EQ(container.actualWeights, (std::vector<float>{3, 1}));
}

// Two entries of weight 1: after the first draw the drawn one weighs 0.5 against the
// other's 1, so the second draw repeats it with the chance 1/3. Drawing after the
// recovery instead (0.75 against 1) would give 3/7; the count tells the two apart.
TEST_F(RandomPrefabsContainerTest, TheRepeatOfADrawnEntryIsLessLikely) {
    engine::GameObject& a = Template("A");
    engine::GameObject& b = Template("B");
    container.prefabsPool = {Entry(a, 1), Entry(b, 1)};
    constexpr int kPairs = 20000;
    int repeats = 0;
    for (int i = 0; i < kPairs; ++i) {
        // Puts both weights back to 1, so each pair of draws starts even and does not depend on
        // the pair before.
        container.Reset();
        const auto first = Draw();
        EXPECT_FLOAT_EQ(container.actualWeights[first == &a ? 0 : 1], 0.5f);
        if (Draw() == first) ++repeats;
    }
    // Within 1.5 % of the pairs (about four standard deviations).
    EXPECT_NEAR(repeats, kPairs / 3.0, kPairs * 0.015);
}

TEST_F(RandomPrefabsContainerTest, AnUnselectableEntryIsNeverDrawnButKeepsRecovering) {
    engine::GameObject& a = Template("A");
    engine::GameObject& b = Template("B");
    auto& probe = b.AddComponent<SelectableProbe>();
    container.prefabsPool = {Entry(a, 1), Entry(b, 1)};
    // Builds the working weights, which the next line needs because it writes to index 1.
    container.Reset();
    container.actualWeights[1] = 0.2f;
    probe.selectable = false;

    for (int i = 0; i < 200; ++i) EXPECT_EQ(Draw(), &a);
    // The missing 0.8 is halved at each draw, so after 200 draws nothing measurable is left of it.
    EXPECT_NEAR(container.actualWeights[1], 1, 1e-5);
}

TEST_F(RandomPrefabsContainerTest, WhenNothingCanBeSelectedTheFirstEntryIsReturned) {
    engine::GameObject& a = Template("A");
    engine::GameObject& b = Template("B");
    a.AddComponent<SelectableProbe>().selectable = false;
    b.AddComponent<SelectableProbe>().selectable = false;
    // The heavier entry stands second, which shows that the fallback goes by pool order and not by
    // weight. A caller gets an entry that reports itself as unselectable, not null.
    container.prefabsPool = {Entry(a, 1), Entry(b, 5)};

    for (int i = 0; i < 20; ++i) EXPECT_EQ(Draw(), &a);
}

struct ShareCase {
    const char* name;
    float factor;
    float lasting;
    // Expected working weight after draws 1, 2 and 3. With a factor of 0.5 and no recovery, 8
    // becomes 4, 2 and 1; with full recovery it returns to 8 before each halving. A factor of 3
    // acts as 1 and takes the whole weight, and a lasting share of 2 acts as 1 and gives none
    // back.
    std::vector<float> weightAfterEachDraw;
};

// A single entry of weight 8, drawn three times.
const ShareCase kShareCases[] = {
    {"NoRecoveryEver", 0.5f, 1, {4, 2, 1}},
    {"FullRecoveryAtTheNextDraw", 0.5f, 0, {4, 4, 4}},
    {"NoLossWhenDrawn", 0, 0.5f, {8, 8, 8}},
    {"SharesAboveOneAreClamped", 3, 2, {0, 0, 0}},
    {"SharesBelowZeroAreClamped", -1, -1, {8, 8, 8}},
};

// Takes the container and its helpers from the fixture above and adds only the parameter.
class ShareTest : public RandomPrefabsContainerTest, public ::testing::WithParamInterface<ShareCase> {};

TEST_P(ShareTest, TheSharesShapeTheWeightOverDraws) {
    const ShareCase& share = GetParam();
    container.prefabsPool = {Entry(Template("A"), 8, share.factor, share.lasting)};
    std::vector<float> weights;
    for (int i = 0; i < 3; ++i) {
        Draw();
        weights.push_back(container.actualWeights[0]);
    }
    // Exact comparison works here because the expected weights are zero or powers of two, which a
    // float holds without rounding.
    EXPECT_EQ(weights, share.weightAfterEachDraw);
}

INSTANTIATE_TEST_SUITE_P(Shares, ShareTest, ::testing::ValuesIn(kShareCases),
                         [](const auto& info) { return info.param.name; });

TEST_F(RandomPrefabsContainerTest, NThrowsNTimesAndAnEmptyPoolYieldsNothing) {
    // An empty pool gives one null for each requested draw, so the list keeps its requested
    // length.
    EXPECT_EQ(container.NextRandomN(2, random, nullptr), (std::vector<engine::Ref<engine::GameObject>>{nullptr, nullptr}));
    engine::GameObject& a = Template("A");
    container.prefabsPool = {Entry(a, 1)};
    EXPECT_TRUE(container.NextRandomN(0, random, nullptr).empty());
    EXPECT_EQ(container.NextRandomN(3, random, nullptr), (std::vector<engine::Ref<engine::GameObject>>{a, a, a}));
}

TEST_F(RandomPrefabsContainerTest, AnInstanceIsAnIndependentCopyOfConfigurationAndState) {
    container.SetName("Cards");
    container.prefabsPool = {Entry(Template("A"), 4)};
    Draw();

    const auto copy = std::dynamic_pointer_cast<RandomPrefabsContainer>(container.CreateInstance());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetName(), "Cards");
    EXPECT_EQ(copy->actualWeights, (std::vector<float>{2}));
    // In the copy, 2 recovers to 3 and is halved to 1.5. The original must stay at 2, so a shared
    // weight list would show up here.
    copy->NextRandom(random, nullptr);
    EXPECT_EQ(container.actualWeights, (std::vector<float>{2}));
}

}  // namespace
}  // namespace game::test
