/*
 * Checks a spawner that brings enemies from a pool after a delay and again at intervals.
 * NewSpawner builds one in the scrolling level, a test sets its fields and calls StartSpawn, and
 * stepped frames let the waits run out before the live enemies are looked at. Besides timing, the
 * tests settle which value wins where the world's numbers, the template and the spawner's
 * overrides all have a say.
 */
#include "engine/math/Quat.h"
#include "game/enemies/MonsterSpawner.h"
#include "game/units/DamageTakerBase.h"
#include "tests/game/enemies/EnemiesTest.h"

#include <cmath>
#include <vector>

namespace game::test {
namespace {

class MonsterSpawnerTest : public EnemiesTest {
public:
    // A spawner in the scrolling level, at (2, 5) in the world while the level has not moved.
    MonsterSpawner& NewSpawner(std::vector<const char*> pool = {"Grunt"}) {
        engine::GameObject& object = Engine().CreateObject("Spawner", &Level());
        // This is a world position, but the parent is the level, so the spawner moves away from it
        // as the level scrolls.
        object.GetTransform().SetPosition({2, 5, 0});
        auto& spawner = object.AddComponent<MonsterSpawner>();
        for (const char* name : pool) spawner.monsterPool.emplace_back(Engine().Resources().FindTemplate(name));
        return spawner;
    }
    // Counts by the two template names that the pools here use, so an enemy of another name would
    // go unnoticed.
    std::size_t EnemyCount() { return LiveEnemies("Grunt").size() + LiveEnemies("GruntCrystal").size(); }
};

TEST_F(MonsterSpawnerTest, SpawnsTheWholePoolAfterTheDelayAndAtEachInterval) {
    MonsterSpawner& spawner = NewSpawner({"Grunt", "GruntCrystal"});
    spawner.spawnType = ESpawnerType::All;
    spawner.delay = 1;
    spawner.repeatCount = 3;
    spawner.repeatInterval = 0.5f;

    spawner.StartSpawn();
    std::vector<std::size_t> counts;
    // Twelve steps reach 3 s, a full second past the last spawn at 2 s, so a fourth round at 2.5 s
    // would show.
    for (int quarter = 1; quarter <= 12; ++quarter) {
        Frames(1, kQuarter);
        counts.push_back(EnemyCount());
    }

    // Quarters of a second from the start: 1 s, 1.5 s and 2 s each bring both templates.
    EXPECT_EQ(counts, (std::vector<std::size_t>{0, 0, 0, 2, 2, 4, 4, 6, 6, 6, 6, 6}));
    // The totals would also fit pairs drawn at random; three crystals among six enemies show one
    // of each per round.
    EXPECT_EQ(LiveEnemies("GruntCrystal").size(), 3u);
}

TEST_F(MonsterSpawnerTest, TheWorldsNumberIncreasesLengthenTheRepeatsAtEveryStart) {
    Numerics().blackEnemyNumIncrease = 1;
    Numerics().whiteEnemyNumIncrease = 2;
    MonsterSpawner& spawner = NewSpawner({"Grunt", "GruntCrystal"});
    spawner.spawnType = ESpawnerType::All;
    spawner.delay = 1;
    spawner.repeatCount = 3;
    spawner.repeatInterval = 0.5f;
    spawner.adjustRepeatCountFromWorldNumber = true;

    spawner.StartSpawn();
    // 3 + 1 + 2 = 6 rounds of two templates make 12 enemies, the last of them at 1 + 5 * 0.5 = 3.5
    // s, well within the 5 s.
    EXPECT_EQ(spawner.repeatCount, 6);
    Seconds(5);
    EXPECT_EQ(EnemyCount(), 12u);

    // The field held 6 after the first start, so this one makes it 6 + 3 = 9; whoever starts a
    // spawner twice must reckon with that growth.
    spawner.StartSpawn();
    EXPECT_EQ(spawner.repeatCount, 9) << "the increases are added to the field again";
}

TEST_F(MonsterSpawnerTest, RandomOneSpawnsOneEntryAndSkipsEmptyOnes) {
    MonsterSpawner& spawner = NewSpawner({"Grunt", "GruntCrystal"});
    spawner.monsterPool.emplace_back(nullptr);
    // The spawn type keeps its default, which draws one entry a round. If the three entries are
    // equally likely, a given one is missed in all 30 draws with a chance of (2/3)^30, about 5 in
    // a million.
    spawner.repeatCount = 30;

    spawner.StartSpawn();
    Seconds(10);

    EXPECT_GT(LiveEnemies("Grunt").size(), 0u);
    EXPECT_GT(LiveEnemies("GruntCrystal").size(), 0u);
    EXPECT_LT(EnemyCount(), 30u) << "draws of the empty entry spawn nothing";
}

TEST_F(MonsterSpawnerTest, RepeatedSpawnsUseTheStartPlacementOrTheCurrentOne) {
    for (const bool useStart : {true, false}) {
        MonsterSpawner& spawner = NewSpawner();
        spawner.repeatCount = 3;
        spawner.repeatInterval = 0.5f;
        spawner.useStartPositionForRepeatedSpawn = useStart;

        spawner.StartSpawn();
        std::vector<engine::Vec3> spawnerAtSpawn;
        for (int quarter = 0; quarter < 8; ++quarter) {
            // Comparing the count across one frame pairs a spawn with the spawner's position at
            // the end of that frame. It needs at most one spawn per quarter second, which the
            // interval of 0.5 s gives.
            const std::size_t before = EnemyCount();
            Frames(1, kQuarter);
            if (EnemyCount() > before) spawnerAtSpawn.push_back(spawner.GetTransform().Position());
        }

        const auto enemies = LiveEnemies();
        ASSERT_EQ(enemies.size(), 3u);
        ASSERT_EQ(spawnerAtSpawn.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            // Matching by index needs LiveEnemies to return the enemies in the order they were
            // spawned.
            const engine::Vec3 expected = useStart ? engine::Vec3{2, 5, 0} : spawnerAtSpawn[i];
            EXPECT_EQ(enemies[i]->GetTransform().Position(), expected) << useStart << " " << i;
            EXPECT_EQ(enemies[i]->GetTransform().Parent(), nullptr);
        }
        // If the spawner stood still, both settings would give the same positions and the loop
        // would prove nothing.
        EXPECT_LT(spawnerAtSpawn[2].y, spawnerAtSpawn[0].y) << "the level scrolls";
        // The enemies have no parent, so nothing else takes them away; left alive, they would
        // break the next pass's count of 3.
        for (SimpleEnemy* enemy : enemies) Engine().Destroy(enemy->GetGameObject());
        Frames(1);
    }
}

TEST_F(MonsterSpawnerTest, TheRectangleIsTakenInTheSpawnersFrameAndAttachedEnemiesTravelWithIt) {
    MonsterSpawner& spawner = NewSpawner();
    spawner.GetTransform().SetRotation(engine::RotationZ(90));
    spawner.GetTransform().SetLocalScale({2, 2, 2});
    // These are half extents: a local offset (x, 0) with x from -1 to 1 is doubled and turned by
    // 90 degrees into (0, 2x), a vertical line reaching 2 to either side.
    spawner.rangeExtent = {1, 0};
    spawner.repeatCount = 20;
    spawner.setParent = true;
    spawner.useStartPositionForRepeatedSpawn = false;

    spawner.StartSpawn();
    Seconds(6);

    const auto enemies = LiveEnemies();
    ASSERT_EQ(enemies.size(), 20u);
    // The centre is read after the level has scrolled, and can be compared only because the
    // enemies are children and moved along.
    const engine::Vec3 center = spawner.GetTransform().TransformPoint({});
    for (const SimpleEnemy* enemy : enemies) {
        const engine::Transform& placed = enemy->GetTransform();
        EXPECT_EQ(placed.Parent(), &spawner.GetTransform());
        // The local x axis now points along world y, twice as long.
        EXPECT_NEAR(placed.Position().x, center.x, 1e-4);
        EXPECT_LE(std::abs(placed.Position().y - center.y), 2 + 1e-4);
    }
}

TEST_F(MonsterSpawnerTest, AnOverrideColourComesAfterTheNumbersOfTheDrawnColour) {
    Numerics().whiteEnemyNumIncrease = 100000;  // the drawn colour is as good as always white
    Numerics().whiteEnemyHealth = 2;
    Numerics().blackEnemyHealth = 5;
    Numerics().whiteEnemyShootLevel = 1;
    MonsterSpawner& spawner = NewSpawner();
    spawner.repeatCount = 4;
    spawner.overrideColor = true;
    spawner.color = EHitType::Black;

    spawner.StartSpawn();
    Seconds(1);

    const auto enemies = LiveEnemies();
    ASSERT_EQ(enemies.size(), 4u);
    for (const SimpleEnemy* enemy : enemies) {
        EXPECT_EQ(enemy->HitType(), EHitType::Black);
        // Health 2 and shoot level 1 are the white numbers on an enemy that is now black. Had the
        // colour been overridden first, the black health of 5 would be here.
        EXPECT_EQ(enemy->DamageTaker()->Health(), 2);
        EXPECT_EQ(enemy->CurrentShootLevel(), 1);
        EXPECT_TRUE(enemy->GetTransform().Find("Black")->GetGameObject().IsActiveSelf());
    }
}

TEST_F(MonsterSpawnerTest, AnOverrideSpeedReplacesCurvesAndScaleWhileTheWorldsIncreaseStillApplies) {
    // Both colours get the same increase, so the result does not depend on which one is drawn.
    Numerics().blackEnemySpeedIncrease = 0.5f;
    Numerics().whiteEnemySpeedIncrease = 0.5f;
    MonsterSpawner& spawner = NewSpawner();
    spawner.overrideSpeed = true;
    spawner.horizontalSpeedCurve = engine::AnimationCurve::Constant(0.7f);
    spawner.verticalSpeedCurve = engine::AnimationCurve::Linear(0, -1, 1, -2);
    spawner.speedFactor = {0, 1.5f};

    spawner.StartSpawn();
    Frames(1);

    const auto enemies = LiveEnemies();
    ASSERT_EQ(enemies.size(), 1u);
    const SimpleEnemy& enemy = *enemies[0];
    EXPECT_TRUE(enemy.bIsActivated);
    EXPECT_EQ(enemy.UnitMoveSpeedScale, (engine::Vec2{0, 1.5f}));
    EXPECT_EQ(enemy.HorizonSpeedCurve.Evaluate(3), 0.7f);
    EXPECT_EQ(enemy.VerticalSpeedCurve.Evaluate(0.5f), spawner.verticalSpeedCurve.Evaluate(0.5f));
    // This 1.5 is 1 plus the world's increase of 0.5. The 1.5 of speedFactor is a separate value
    // and went into UnitMoveSpeedScale.
    EXPECT_EQ(enemy.SpeedScale(), 1.5f);
}

TEST_F(MonsterSpawnerTest, WithoutOverrideTheTemplatesCurvesAndScaleStay) {
    Numerics().whiteEnemySpeedIncrease = 0.25f;
    Numerics().blackEnemySpeedIncrease = 0.25f;
    MonsterSpawner& spawner = NewSpawner();
    // overrideSpeed stays off, so this curve must be ignored; a 9 in place of the template's 0
    // below would show that it leaked through.
    spawner.horizontalSpeedCurve = engine::AnimationCurve::Constant(9);

    spawner.StartSpawn();
    Frames(1);

    const auto enemies = LiveEnemies();
    ASSERT_EQ(enemies.size(), 1u);
    EXPECT_EQ(enemies[0]->UnitMoveSpeedScale, engine::Vec2::One());
    EXPECT_EQ(enemies[0]->HorizonSpeedCurve.Evaluate(1), 0);
    EXPECT_EQ(enemies[0]->SpeedScale(), 1.25f);
}

TEST_F(MonsterSpawnerTest, APausedWorldHoldsTheWaitsWhereTheyWere) {
    MonsterSpawner& spawner = NewSpawner();
    spawner.delay = 1;
    spawner.StartSpawn();
    Frames(1, kQuarter);

    World().SetPaused(true);
    Seconds(5);
    EXPECT_EQ(EnemyCount(), 0u);

    World().SetPaused(false);
    // 0.25 s before the pause and 0.5 s now make 0.75 s, still short of the delay of 1 s; the next
    // quarter completes it.
    Frames(2, kQuarter);
    EXPECT_EQ(EnemyCount(), 0u);
    Frames(1, kQuarter);
    EXPECT_EQ(EnemyCount(), 1u) << "the delay goes on with the three quarters it had left";
}

TEST_F(MonsterSpawnerTest, ARoutineStillRunningEndsWithItsSpawner) {
    MonsterSpawner& spawner = NewSpawner();
    spawner.delay = 1;
    spawner.StartSpawn();

    // The whole wait of 1 s is still ahead here, and the 2 s that follow would be ample for a
    // spawn if the routine outlived its object.
    Engine().Destroy(spawner.GetGameObject());
    Seconds(2);

    EXPECT_EQ(EnemyCount(), 0u);
}

}  // namespace
}  // namespace game::test
