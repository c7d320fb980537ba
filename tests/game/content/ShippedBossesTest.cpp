#include "game/bosses/BossElement.h"
#include "game/bosses/DeadSpin.h"
#include "game/bosses/NanoBugs.h"
#include "game/core/GameSettings.h"
#include "game/core/GameWorld.h"
#include "game/core/RunLookup.h"
#include "game/core/Section.h"
#include "game/player/PlayerAirplane.h"
#include "game/player/PlayerStats.h"
#include "game/ui/EnemyUpgradeViewPanel.h"
#include "game/ui/GameGui.h"
#include "game/ui/WorldModifierSelectionUI.h"
#include "tests/game/GameTestEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::test {
namespace {

constexpr double kDisplayFrame = 1.0 / 60;
constexpr int kTwoMinutes = 2 * 60 * 60;

// A shipped run hurried along: a fast scroll, a ship that cannot die, world
// choices and the after-boss choice taken at once and every boss beaten as soon as its fight
// begins, by killing the elements that end it.
class ShippedBossesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.OpenShippedGame());
        RunSettings()->globalSpeed = 20;
        // Three rounds meet both bosses, the inner ring and the win.
        RunSettings()->gameRoundToEnd = 3;
        PlayerAirplane& ship = *RunShip();
        ship.MaxHealth = ship.Health = 100000;
    }

    GameWorld& World() { return *RunWorld(); }
    PlayerStats& Stats() { return RunShip()->PlayerStats(); }

    // The boss whose fight is on, if any.
    engine::GameObject* FightingBoss() {
        for (const engine::Ref<Section>& section : World().ActiveSections()) {
            if (!section) continue;
            for (const char* name : {"RingBoss", "SwarmBoss"}) {
                engine::Transform* boss = section->GetTransform().Find(name);
                if (boss && boss->GetGameObject().IsActiveSelf()) return &boss->GetGameObject();
            }
        }
        return nullptr;
    }

    static void Beat(engine::GameObject& boss) {
        if (DeadSpin* ring = boss.GetComponent<DeadSpin>()) return Kill(*ring->centerElement);
        for (BossElement* element : boss.GetComponentsInChildren<BossElement>()) Kill(*element);
    }
    static void Kill(BossElement& element) { element.TakeDamage(element.health); }

    void TakeTheOpenChoice() {
        if (!World().Paused()) return;
        GameGui& gui = *RunGui();
        if (gui.enemyUpgradeViewPanel->IsOpen()) return gui.enemyUpgradeViewPanel->Apply();
        gui.afterBossOptionUI->SelectIndex(0);
    }

    GameTestEngine game;
};

TEST_F(ShippedBossesTest, RoundsMeetTheRingAndTheSwarmBossInTurnAndEachFightStopsTheScroll) {
    std::vector<std::string> met;
    for (int frame = 0; frame < kTwoMinutes && met.size() < 3; ++frame) {
        game.engine.Tick(kDisplayFrame);
        TakeTheOpenChoice();
        engine::GameObject* boss = FightingBoss();
        if (!boss) continue;
        met.push_back(boss->GetName());
        EXPECT_FALSE(World().IsMovingRoot()) << boss->GetName();
        EXPECT_EQ(World().CurrentRound(), static_cast<int>(met.size()));
        if (const DeadSpin* ring = boss->GetComponent<DeadSpin>()) {
            EXPECT_EQ(ring->ringElementsInner.front()->IsAlive(), met.size() == 3) << "the inner ring from the third boss on";
        }
        const float levelAt = World().moveRoot->Position().y;
        game.RunFrames(30, kDisplayFrame);
        EXPECT_FLOAT_EQ(World().moveRoot->Position().y, levelAt) << "the world waits for the fight";

        Beat(*boss);
        EXPECT_FALSE(boss->IsActiveSelf());
        // The last boss wins the run, and the display holds the world for the win panel.
        EXPECT_EQ(World().IsMovingRoot(), met.size() < 3);
        EXPECT_EQ(Stats().DestroyedBosses(), static_cast<int>(met.size()));
        if (met.size() == 3) break;  // the third boss wins the run
        game.RunFrames(30, kDisplayFrame);
        EXPECT_LT(World().moveRoot->Position().y, levelAt) << "beating the boss resumes the scroll";
    }
    EXPECT_EQ(met, (std::vector<std::string>{"RingBoss", "SwarmBoss", "RingBoss"}));
}

}  // namespace
}  // namespace game::test
