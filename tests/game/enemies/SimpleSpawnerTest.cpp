/*
 * Covers two delayed spawners that draw a template from an asset and place one object per start.
 * Each test builds a spawner under the scrolling level, starts it, runs frames past the delay and
 * then looks in the scene for what appeared. The asset name decides the draw, while the delay
 * range decides how many frames must pass first.
 */
#include "game/core/RandomPrefabGenerator.h"
#include "game/enemies/SimpleMonsterSpawner.h"
#include "game/enemies/SimpleSpawner.h"
#include "game/units/DamageTakerBase.h"
#include "tests/game/enemies/EnemiesTest.h"

#include <cmath>
#include <string>

namespace game::test {
namespace {

class SimpleSpawnerTest : public EnemiesTest {
public:
    // Kind is the spawner component under test. A delay range with equal ends, such as the default
    // {2, 2}, makes the spawn time exact, so tests can count frames to it.
    template <class Kind>
    Kind& NewSpawner(const std::string& generator, engine::Vec2 delayRange = {2, 2}) {
        engine::GameObject& object = Engine().CreateObject("Spawner", &Level());
        object.GetTransform().SetPosition({-1, 4, 0});
        auto& spawner = object.AddComponent<Kind>();
        spawner.prefabsGenerator = Engine().Resources().FindAsset<RandomPrefabGenerator>(generator);
        spawner.delayRange = delayRange;
        return spawner;
    }
};

TEST_F(SimpleSpawnerTest, AMonsterSpawnerSpawnsOneEnemyWithTheWorldsNumbersAfterItsDelay) {
    Numerics().whiteEnemyHealth = 3;
    Numerics().blackEnemyHealth = 3;
    auto& spawner = NewSpawner<SimpleMonsterSpawner>("GruntDraws");

    spawner.StartSpawn();
    // Seven frames of 0.25 s make 1.75 s, just short of the 2 s delay; the eighth reaches 2 s
    // exactly.
    Frames(7, kQuarter);
    EXPECT_TRUE(LiveEnemies().empty());
    Frames(1, kQuarter);

    const auto enemies = LiveEnemies();
    ASSERT_EQ(enemies.size(), 1u);
    EXPECT_EQ(enemies[0]->DamageTaker()->Health(), 3);
    EXPECT_TRUE(enemies[0]->bIsActivated);
    EXPECT_EQ(enemies[0]->GetTransform().Position(), spawner.GetTransform().Position());
    EXPECT_EQ(enemies[0]->GetTransform().Parent(), nullptr);
    Seconds(5);
    EXPECT_EQ(LiveEnemies().size(), 1u) << "one spawn per start";
}

TEST_F(SimpleSpawnerTest, AnEmptyDrawSpawnsNothingAndIsNoError) {
    auto& monsters = NewSpawner<SimpleMonsterSpawner>("NothingDraws");
    auto& objects = NewSpawner<SimpleSpawner>("NothingDraws");

    monsters.StartSpawn();
    objects.StartSpawn();
    Seconds(3);

    EXPECT_TRUE(LiveEnemies().empty());
    EXPECT_TRUE(game.Problems().empty());
}

TEST_F(SimpleSpawnerTest, AnAttachedEnemyGetsALocalPointOfTheRectangle) {
    auto& spawner = NewSpawner<SimpleMonsterSpawner>("GruntDraws", {0, 1});
    spawner.setParent = true;
    spawner.rangeExtent = {1, 0.5f};

    // The starts overlap: ten are pending before a frame runs, and each must still yield its own
    // enemy. The longest delay is 1 s, so 2 s covers them.
    for (int i = 0; i < 10; ++i) spawner.StartSpawn();
    Seconds(2);

    const auto enemies = LiveEnemies();
    ASSERT_EQ(enemies.size(), 10u);
    for (const SimpleEnemy* enemy : enemies) {
        const engine::Transform& placed = enemy->GetTransform();
        EXPECT_EQ(placed.Parent(), &spawner.GetTransform());
        EXPECT_LE(std::abs(placed.LocalPosition().x), 1);
        EXPECT_LE(std::abs(placed.LocalPosition().y), 0.5f);
        EXPECT_EQ(placed.LocalPosition().z, 0);
    }
}

TEST_F(SimpleSpawnerTest, APlainSpawnerPlacesTheObjectAsItsTemplateIs) {
    for (const bool attached : {true, false}) {
        auto& spawner = NewSpawner<SimpleSpawner>("RockDraws", {0.5f, 0.5f});
        spawner.setParent = attached;
        spawner.rangeExtent = {0.5f, 0.25f};
        spawner.GetTransform().SetLocalScale({2, 2, 2});

        spawner.StartSpawn();
        Seconds(1);

        const auto rocks = Live("Rock");
        ASSERT_EQ(rocks.size(), 1u) << attached;
        const engine::Transform& rock = rocks[0]->GetTransform();
        EXPECT_EQ(rock.Parent(), attached ? &spawner.GetTransform() : nullptr);
        // The rectangle is measured in the spawner's own space, attached or not. With a scale of
        // 2, an extent of 0.5 reaches 1 world unit, and the inverse transform divides that out
        // again. The small margin absorbs rounding.
        const engine::Vec3 local = spawner.GetTransform().InverseTransformPoint(rock.Position());
        EXPECT_LE(std::abs(local.x), 0.5f + 1e-5) << attached;
        EXPECT_LE(std::abs(local.y), 0.25f + 1e-5) << attached;
        // Clears the scene for the second pass, which again expects exactly one rock.
        Engine().Destroy(*rocks[0]);
        Engine().Destroy(spawner.GetGameObject());
        Frames(1);
    }
}

}  // namespace
}  // namespace game::test
