#include "game/core/Section.h"
#include "game/player/PlayerStats.h"
#include "tests/game/enemies/EnemiesTest.h"

#include <set>

namespace game::test {
namespace {

// A section of the fixture level whose `entered` list starts three spawners: black
// gunners in front of the ship, a white rammer that dives at it and a straggler
// off to the side.
class SectionSpawnersTest : public EnemiesTest {
public:
    SectionSpawnersTest() : EnemiesTest("EnemyRunScene") {}
};

TEST_F(SectionSpawnersTest, EnteringTheSectionFillsItWithEnemiesThatFightTheShip) {
    int shipHits = 0;
    Ship().damageTaken.Subscribe([&] { ++shipHits; });
    std::set<const engine::GameObject*> enemyBullets;
    bool rammerSeen = false;
    int hitsBeforeRammer = 0;

    for (int frame = 0; frame < 8 * 50; ++frame) {
        Frames(1);
        for (const engine::GameObject* bullet : Live("EnemyBullet")) enemyBullets.insert(bullet);
        if (!rammerSeen && !Live("Rammer").empty()) {
            rammerSeen = true;
            hitsBeforeRammer = shipHits;
        }
    }

    EXPECT_EQ(World().CurrentSection(), game.Find<Section>("Level/Arena"));
    EXPECT_FALSE(enemyBullets.empty()) << "the gunners shot at the ship";
    EXPECT_GE(hitsBeforeRammer, 1) << "and hit it";
    EXPECT_TRUE(rammerSeen);
    EXPECT_TRUE(Live("Rammer").empty()) << "the rammer removed itself on contact";
    EXPECT_EQ(shipHits, hitsBeforeRammer + 1);
    EXPECT_TRUE(Live("Gunner").empty()) << "the ship shot every gunner";
    EXPECT_EQ(Stats().DestroyedEnemies(), 3);
    EXPECT_EQ(Stats().ExperienceThisLevel(), 3 * 2);
    const auto stragglers = LiveEnemies("Grunt");
    ASSERT_EQ(stragglers.size(), 1u) << "out of the line of fire";
    EXPECT_EQ(stragglers[0]->GetTransform().Parent(), game.Find<engine::Transform>("Level/Arena/Straggler"));
    EXPECT_TRUE(game.Problems().empty()) << game.Problems().front();
}

}  // namespace
}  // namespace game::test
