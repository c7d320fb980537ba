/*
 * Checks the timer behind automatic fire: it grows by shootRate times the frame time and, on
 * reaching 1, fires the listed guns and returns to 0. Both guns write their labels into one shared
 * list, which thus shows the number of shots as well as their order.
 */
#include "game/enemies/AutoBulletShoot.h"
#include "tests/game/enemies/EnemiesTest.h"

#include <string>
#include <vector>

namespace game::test {
namespace {

class AutoBulletShootTest : public EnemiesTest {
public:
    AutoBulletShootTest() : shooter(Engine().CreateObject("Shooter").AddComponent<AutoBulletShoot>()) {
        for (const char* label : {"left", "right"}) {
            auto& gun = Engine().CreateObject(label, &shooter.GetTransform()).AddComponent<CountingGun>();
            gun.label = label;
            gun.firingOrder = &order;
            shooter.spawners.emplace_back(&gun);
        }
    }

    // The guns hold a pointer to this list, so it must exist whenever they fire.
    std::vector<std::string> order;
    AutoBulletShoot& shooter;
};

TEST_F(AutoBulletShootTest, FiresEveryGunInListOrderWhenTheTimerReachesOneAndDropsTheRest) {
    shooter.shootRate = 1;

    Frames(3, kQuarter);
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(shooter.timer, 0.75f);

    Frames(1, kQuarter);
    EXPECT_EQ(order, (std::vector<std::string>{"left", "right"}));
    EXPECT_EQ(shooter.timer, 0);

    shooter.shootRate = 3;  // 0.75 a frame: the second frame passes 1 and its extra 0.5 is lost
    Frames(2, kQuarter);
    EXPECT_EQ(order.size(), 4u);
    // Had the extra 0.5 been kept, this frame would bring the timer to 1.25 and fire again.
    Frames(1, kQuarter);
    EXPECT_EQ(shooter.timer, 0.75f);
}

TEST_F(AutoBulletShootTest, NeverFiresAtRateZeroOrWhileDisabled) {
    Frames(20, kQuarter);
    EXPECT_TRUE(order.empty());

    // At 2.5 a frame an enabled shooter would fire every time, so only being disabled can explain
    // the silence.
    shooter.shootRate = 10;
    shooter.SetEnabled(false);
    Frames(20, kQuarter);
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(shooter.timer, 0);
}

}  // namespace
}  // namespace game::test
