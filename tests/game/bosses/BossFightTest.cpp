#include "tests/game/bosses/BossFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace game::test {
namespace {

constexpr double kDisplayFrame = 1.0 / 60;
constexpr int kMinute = 60 * 60;

// The whole fight as a player meets it: the world scrolls the boss section into
// the loading area, its `entered` list activates the boss, the boss stops the
// world, and the ship's bullets wear its elements down through physics until
// the boss dies and the world scrolls on.
class BossFightTest : public BossFixture, public ::testing::WithParamInterface<std::string> {
protected:
    BossFightTest() : BossFixture(GetParam()) {}

    void RunUntil(const auto& done, int frames) {
        for (int frame = 0; frame < frames && !done(); ++frame) game.engine.Tick(kDisplayFrame);
    }
};

TEST_P(BossFightTest, TheShipBeatsTheBossAndTheWorldScrollsOn) {
    CountBossDestroyed();
    const engine::Ref<engine::GameObject> boss(BossObject());
    EXPECT_FALSE(boss->IsActiveSelf());

    RunUntil([&] { return boss->IsActiveSelf(); }, kMinute);
    ASSERT_TRUE(boss->IsActiveSelf()) << "the section was never entered";
    game.engine.Tick(kDisplayFrame);
    EXPECT_FALSE(World().IsMovingRoot());
    const float levelAt = World().moveRoot->Position().y;

    RunUntil([&] { return !boss->IsActiveSelf(); }, 2 * kMinute);
    ASSERT_FALSE(boss->IsActiveSelf()) << "the boss survived two minutes";
    EXPECT_EQ(bossDestroyedRaised, 1);
    EXPECT_EQ(Stats().DestroyedBosses(), 1);
    EXPECT_GT(Stats().ExperienceThisLevel(), 0) << "the elements' experience";

    game.RunFrames(60, kDisplayFrame);
    EXPECT_TRUE(World().IsMovingRoot());
    EXPECT_LT(World().moveRoot->Position().y, levelAt);
    EXPECT_EQ(bossDestroyedRaised, 1);
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossFightTest, ::testing::Values("RingScene", "SwarmScene"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace game::test
