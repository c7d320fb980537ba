/*
 * Covers the spawner that, on two independent timers, creates single enemies and groups of
 * spawners. Tests of the timers add a second spawner with default rates, because the fixture's own
 * never fires; the others call the spawn methods of the fixture's spawner directly. World numbers
 * set before a spawn shape the colour, health, shoot level and speed of the enemy it makes.
 */
#include "game/core/CameraController.h"
#include "game/core/RunLookup.h"
#include "game/units/DamageTakerBase.h"
#include "tests/game/enemies/EnemiesTest.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace game::test {
namespace {

class SystematicMonsterSpawnerTest : public EnemiesTest {
public:
    // Game times at which objects of that name first showed up, one per object.
    struct Arrivals {
        // Set by the test; the other two lists grow in step, one entry per object.
        std::string name;
        std::vector<engine::Ref<engine::GameObject>> seen;
        std::vector<double> times;
    };

    // Must run after each frame, since an arrival is stamped with the time of the call that first
    // sees it. Objects already noted are skipped, so calling it again for the same scene adds
    // nothing.
    void Note(Arrivals& arrivals) {
        for (engine::GameObject* object : Live(arrivals.name)) {
            bool known = false;
            for (const auto& seen : arrivals.seen) known = known || seen.Get() == object;
            if (known) continue;
            arrivals.seen.emplace_back(object);
            arrivals.times.push_back(Engine().GetTime().TimeSinceStart());
        }
    }
};

// The first checks read the countdowns before a frame has run, so they see the freshly drawn
// values. The pools of one entry leave no choice of what appears.
TEST_F(SystematicMonsterSpawnerTest, BothTimersComeEveryTwentyToFortySecondsAtTheDefaultRates) {
    auto& spawner = Engine().CreateObject("Second").AddComponent<SystematicMonsterSpawner>();
    spawner.Enemy = Engine().Resources().FindTemplate("Grunt");
    spawner.EnemySpawnerPool = {Engine().Resources().FindTemplate("SpawnerGroup")};
    spawner.EnemyMoveCurvePool = {engine::AnimationCurve::Constant(0)};
    spawner.EnemyVerticalCurvePool = {engine::AnimationCurve::Constant(0)};
    // The spawner added last has taken over the shared instance from the fixture's.
    ASSERT_EQ(SystematicMonsterSpawner::Instance.Get(), &spawner);
    EXPECT_GE(spawner.randomTime, 20);
    EXPECT_LE(spawner.randomTime, 40);
    EXPECT_GE(spawner.currentTime, 20);
    EXPECT_LE(spawner.currentTime, 40);

    Arrivals groups{"SpawnerGroup", {}, {}};
    Arrivals singles{"Grunt", {}, {}};
    // At the longest interval of 40 s, 200 s hold five arrivals, which is the least the test
    // accepts.
    for (int quarter = 0; quarter < 4 * 200; ++quarter) {
        Frames(1, kQuarter);
        Note(groups);
        Note(singles);
    }

    for (const Arrivals* arrivals : {&groups, &singles}) {
        ASSERT_GE(arrivals->times.size(), 5u) << arrivals->name;
        double previous = 0;
        for (const double time : arrivals->times) {
            // A timer can run out anywhere within a frame, but the arrival is seen at its end, so
            // a gap may differ from the drawn interval by up to one frame. The first gap counts
            // from time 0.
            EXPECT_GE(time - previous, 20 - kQuarter) << arrivals->name;
            EXPECT_LE(time - previous, 40 + kQuarter) << arrivals->name;
            previous = time;
        }
    }
}

// 60 s is longer than the longest interval of 40 s, so a timer that kept running would have
// spawned something by then.
TEST_F(SystematicMonsterSpawnerTest, BothTimersStandStillWhileTheWorldIsPaused) {
    auto& spawner = Engine().CreateObject("Second").AddComponent<SystematicMonsterSpawner>();
    const float groupTime = spawner.randomTime;
    const float singleTime = spawner.currentTime;

    World().SetPaused(true);
    Seconds(60);

    EXPECT_EQ(spawner.randomTime, groupTime);
    EXPECT_EQ(spawner.currentTime, singleTime);
    EXPECT_TRUE(Live("SpawnerGroup").empty());
    EXPECT_TRUE(LiveEnemies().empty());
}

TEST_F(SystematicMonsterSpawnerTest, RatesOfZeroNeverSpawn) {
    // A rate of zero gives an infinite wait, and infinity minus a frame time is still infinity, so
    // no length of play can use it up.
    EXPECT_EQ(Systematic().randomTime, std::numeric_limits<float>::infinity());
    EXPECT_EQ(Systematic().currentTime, std::numeric_limits<float>::infinity());

    Seconds(200, 1.0 / 3);

    EXPECT_TRUE(Live("SpawnerGroup").empty());
    EXPECT_TRUE(LiveEnemies().empty());
}

TEST_F(SystematicMonsterSpawnerTest, SingleEnemiesAndGroupsAppearAboveTheCamera) {
    Numerics().whiteEnemySpeedIncrease = 0.25f;
    Numerics().blackEnemySpeedIncrease = 0.25f;
    // Moving the camera off the origin separates camera-relative from world coordinates: the
    // expected heights are 10 + 7 for enemies and 10 + 8 for groups, while x stays around 0 and
    // not around 3.
    RunCameraController()->GetTransform().SetPosition({3, 10, -10});
    std::vector<float> horizontal;
    std::vector<float> vertical;

    // Twenty draws make it very likely that each speed looked for below turns up at least once.
    for (int i = 0; i < 20; ++i) {
        Systematic().SpawnRandomMonster();
        Systematic().SpawnSpawner();
    }

    const auto enemies = LiveEnemies();
    ASSERT_EQ(enemies.size(), 20u);
    for (const SimpleEnemy* enemy : enemies) {
        const engine::Vec3 at = enemy->GetTransform().Position();
        EXPECT_LE(std::abs(at.x), 2.5f) << "x is a world coordinate";
        EXPECT_EQ(at.y, 17);
        EXPECT_EQ(at.z, 0);
        EXPECT_TRUE(enemy->bIsActivated);
        // The world's increase goes into the effective scale, 1 + 0.25, and leaves the enemy's own
        // scale at one.
        EXPECT_EQ(enemy->UnitMoveSpeedScale, engine::Vec2::One());
        EXPECT_EQ(enemy->SpeedScale(), 1.25f);
        horizontal.push_back(enemy->HorizonSpeedCurve.Evaluate(0));
        vertical.push_back(enemy->VerticalSpeedCurve.Evaluate(0));
    }
    for (const float value : {0.5f, -0.5f})
        EXPECT_NE(std::find(horizontal.begin(), horizontal.end(), value), horizontal.end());
    for (const float value : {-1.0f, -2.0f, -3.0f})
        EXPECT_NE(std::find(vertical.begin(), vertical.end(), value), vertical.end());

    const auto groups = Live("SpawnerGroup");
    ASSERT_EQ(groups.size(), 20u);
    for (const engine::GameObject* group : groups) {
        const engine::Vec3 at = group->GetTransform().Position();
        EXPECT_LE(std::abs(at.x), 2);
        EXPECT_EQ(at.y, 18);
        EXPECT_EQ(at.z, 0);
        EXPECT_EQ(group->GetTransform().Parent(), nullptr) << "groups do not scroll with the level";
    }
}

TEST_F(SystematicMonsterSpawnerTest, ATemplateWithoutAUnitLeavesNothingBehind) {
    // Both ways of spawning report the missing unit as null, so a caller has to check the result.
    SimpleEnemy* enemy = SystematicMonsterSpawner::SpawnMonsterOverrideSpeed(Template("Rock"), {0, 0}, {}, {}, {1, 1});
    EXPECT_EQ(Systematic().SpawnMonsterForGameWorldParams(Template("Rock"), {0, 0}), nullptr);

    EXPECT_EQ(enemy, nullptr);
    Frames(1);
    EXPECT_TRUE(Live("Rock").empty());
}

// The weights are 4 for black against 2 for white.
TEST_F(SystematicMonsterSpawnerTest, TwoInThreeEnemiesAreBlackWhenBlackNumbersWereIncreasedTwice) {
    GameWorldNumerics& numerics = Numerics();
    numerics.blackEnemyNumIncrease = 2;
    numerics.blackEnemyHealth = 4;
    numerics.blackEnemyShootLevel = 1;
    numerics.blackEnemySpeedIncrease = 0.5f;
    // With a chance of 2/3, the variance is 900 * 2/3 * 1/3 = 200, whose root is the 14 used for
    // the margin below. Changing the count means working out that margin again.
    constexpr int kSpawns = 900;

    int black = 0;
    for (int i = 0; i < kSpawns; ++i) {
        SimpleEnemy& enemy = *Systematic().SpawnMonsterForGameWorldParams(Template("Grunt"), {0, 0});
        const bool isBlack = enemy.HitType() == EHitType::Black;
        black += isBlack ? 1 : 0;
        // No frame runs inside the loop, so these are the numbers the spawn call itself applied.
        // White keeps 1, 0 and 1 because just the black numbers were raised.
        EXPECT_EQ(enemy.DamageTaker()->Health(), isBlack ? 4 : 1);
        EXPECT_EQ(enemy.CurrentShootLevel(), isBlack ? 1 : 0);
        EXPECT_EQ(enemy.SpeedScale(), isBlack ? 1.5f : 1);
        Engine().Destroy(enemy.GetGameObject());
    }

    // Four standard deviations (about 14 spawns each) either side of 600.
    EXPECT_NEAR(black, kSpawns * 2 / 3, 57);
}

}  // namespace
}  // namespace game::test
