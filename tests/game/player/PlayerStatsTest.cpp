/*
 * Pins down how PlayerStats counts experience, score, anti-matter, boss kills and resolved levels,
 * by calling it directly without running a frame. The fixture subscribes to two signals before
 * each test body; the handlers keep the reported amount and also read the value back, which shows
 * that the stats had already changed when the signal was raised. Experience is measured against
 * the threshold list in the run's settings, so a test that adds experience sets that list first.
 */
#include "game/core/RunLookup.h"
#include "game/player/PlayerStats.h"

#include "game/core/GameSettings.h"
#include "game/upgrades/UpgradeObject.h"
#include "tests/game/player/PlayerWorldTest.h"

namespace game::test {
namespace {

// Fresh stats measured against the fixture run's experience thresholds.
class PlayerStatsTest : public PlayerWorldTest {
public:
    PlayerStatsTest() {
        stats.levelIncreased.Subscribe([this](int gained) {
            levelEvents.push_back(gained);
            levelSeenByHandler = stats.Level();
        });
        stats.antiMatterCountChanged.Subscribe([this](int delta) {
            antiMatterEvents.push_back(delta);
            antiMatterSeenByHandler = stats.AntiMatterCount();
        });
    }
    void SetThresholds(std::vector<int> thresholds) {
        RunSettings()->experienceToLevelUp = std::move(thresholds);
    }

    PlayerStats stats;
    std::vector<int> levelEvents;
    // Stays -1 until the handler runs, a value that no level expected in these tests can be
    // mistaken for.
    int levelSeenByHandler = -1;
    std::vector<int> antiMatterEvents;
    int antiMatterSeenByHandler = -1;
};

struct ExperienceCase {
    const char* name;
    std::vector<int> thresholds;
    std::vector<int> additions;
    int level;
    int experience;
    // One entry for each call that gained levels, holding how many that call gained.
    std::vector<int> levelEvents;
};

class ExperienceTest : public PlayerStatsTest, public ::testing::WithParamInterface<ExperienceCase> {};

TEST_P(ExperienceTest, GainsLevelsAgainstTheThresholdHeldBeforeEachCall) {
    const ExperienceCase& c = GetParam();
    SetThresholds(c.thresholds);
    for (const int experience : c.additions) stats.AddExperience(experience);
    EXPECT_EQ(stats.Level(), c.level);
    EXPECT_EQ(stats.ExperienceThisLevel(), c.experience);
    EXPECT_EQ(levelEvents, c.levelEvents);
    if (!c.levelEvents.empty()) {
        EXPECT_EQ(levelSeenByHandler, c.level) << "raised after the level changed";
    }
}

// One call divides by a single threshold. With {5}, 17 gives three levels, 2 left over and one
// event of 3. With {5, 10}, 12 still gives two levels and 2 left, because the 5 held at the start
// is used throughout; moving on to 10 after the first level would stop at level 1 with 7. Past the
// end of the list the last threshold goes on counting, so the third level costs 10 again.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, ExperienceTest,
    ::testing::Values(ExperienceCase{"CompletesTheFirstLevel", {5, 10, 20}, {4, 1}, 1, 0, {1}},
                      ExperienceCase{"SeveralLevelsInOneCall", {5}, {17}, 3, 2, {3}},
                      ExperienceCase{"OneThresholdPerCall", {5, 10}, {12}, 2, 2, {2}},
                      ExperienceCase{"LastThresholdBeyondTheList", {5, 10}, {5, 10, 10}, 3, 0, {1, 1, 1}},
                      ExperienceCase{"NegativeExperienceNeverLosesALevel", {5}, {6, -4}, 1, -3, {1}},
                      ExperienceCase{"NotEnoughRaisesNothing", {5}, {2, 2}, 0, 4, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The points are kept although no level can be bought with them.
TEST_F(PlayerStatsTest, AThresholdThatIsNotPositiveIsReportedWithoutGainingALevel) {
    SetThresholds({0});
    stats.AddExperience(3);
    EXPECT_EQ(stats.Level(), 0);
    EXPECT_EQ(stats.ExperienceThisLevel(), 3);
    EXPECT_TRUE(capture->Contains("PlayerStats: the experience for level 0 is not positive"));
}

// 12.9 + 3 is 15.9, and the fraction is dropped rather than rounded.
TEST_F(PlayerStatsTest, TheScoreIsDistancePlusKillsTruncated) {
    stats.SetTraveledDistance(12.9f);
    stats.SetDestroyedEnemies(3);
    EXPECT_EQ(stats.Score(), 15);
}

TEST_F(PlayerStatsTest, SettingAntiMatterReportsOnlyARealChange) {
    stats.SetAntiMatterCount(0);
    EXPECT_TRUE(antiMatterEvents.empty());
    stats.SetAntiMatterCount(1);
    EXPECT_EQ(antiMatterEvents, std::vector<int>{1});
    // The signal carries the difference, not the new count: going from 1 to 4 reports 3.
    stats.SetAntiMatterCount(4);
    EXPECT_EQ(antiMatterEvents, (std::vector<int>{1, 3}));
    EXPECT_EQ(antiMatterSeenByHandler, 4);
}

TEST_F(PlayerStatsTest, ChangingAntiMatterHasNoFloor) {
    stats.SetAntiMatterCount(3);
    // Setting the count to 3 raised an event of its own, which would otherwise spoil the checks
    // below.
    antiMatterEvents.clear();
    stats.ChangeAntiMatterCount(0);
    EXPECT_TRUE(antiMatterEvents.empty());
    stats.ChangeAntiMatterCount(-5);
    EXPECT_EQ(stats.AntiMatterCount(), -2);
    EXPECT_EQ(antiMatterEvents, std::vector<int>{-5});
    EXPECT_EQ(antiMatterSeenByHandler, -2);
}

TEST_F(PlayerStatsTest, ABossKillIsCountedBeforeItIsReported) {
    int seen = -1;
    stats.bossDestroyed.Subscribe([&] { seen = stats.DestroyedBosses(); });
    stats.OnBossDestroyed();
    EXPECT_EQ(seen, 1);
}

// One level is gained but two are resolved, so the resolved count ends at 2 while the level stays
// at 1. Callers have to check for a pending level themselves.
TEST_F(PlayerStatsTest, ResolvingDoesNotCheckForAPendingLevel) {
    auto& card = engine.CreateObject("Card").AddComponent<UpgradeObject>();
    SetThresholds({5});
    stats.AddExperience(5);
    int resolvedSeen = -1;
    stats.levelResolved.Subscribe([&] { resolvedSeen = stats.ResolvedLevel(); });
    stats.ResolveLevel(card);
    EXPECT_EQ(resolvedSeen, 1);
    stats.ResolveLevel(card);
    EXPECT_EQ(stats.ResolvedLevel(), 2);
    EXPECT_EQ(stats.Level(), 1);
}

}  // namespace
}  // namespace game::test
