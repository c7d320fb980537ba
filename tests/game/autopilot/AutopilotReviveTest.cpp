#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Ref.h"
#include "game/app/GameInstance.h"
#include "game/autopilot/Autopilot.h"
#include "game/autopilot/AutopilotRun.h"
#include "game/player/PlayerAirplane.h"
#include "tests/game/GameTestEngine.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

// The ship of tests/content/autopilot is shot down early in its run, with the day's revive unspent:
// the autopilot watches the advertisement and flies the same ship on. The panel answers a
// finished advertisement a frame after it closes; a press in that frame would restart instead.
TEST(AutopilotReviveTest, ADeadShipIsRevivedByAnAdvertisementAndTheRunGoesOn) {
    GameTestEngine game;
    game.LoadFixture("autopilot");
    game.OpenScene(game.engine.Settings().firstScene);
    Autopilot pilot(game.engine);
    const auto frame = [&] {
        pilot.Step();
        game.engine.Tick(AutopilotRun::kFrameTime);
    };

    engine::Ref<PlayerAirplane> ship;
    for (int i = 0; i < 600 && !ship; ++i) {
        frame();
        if (game.engine.GetScene().GetName() == "GameScene")
            ship = game.engine.GetScene().FindObjectOfType<PlayerAirplane>();
    }
    ASSERT_TRUE(ship) << "the autopilot never started a run";
    // A second in, the advertisement has loaded, so the game-over panel offers the revive.
    for (int i = 0; i < 60; ++i) frame();
    ASSERT_TRUE(ship && ship->GetGameObject().IsActiveInHierarchy()) << "the ship should outlive its first second";
    GameInstance* instance = GameInstance::Instance(game.engine);
    ASSERT_NE(instance, nullptr);
    ASSERT_EQ(instance->PlayerRecord().rewardAdsLeft, 1);

    ship->TakeDamage(ship->Health);
    ASSERT_FALSE(ship->GetGameObject().IsActiveInHierarchy());
    for (int i = 0; i < 20 * 60 && ship && !ship->GetGameObject().IsActiveInHierarchy(); ++i) frame();

    ASSERT_TRUE(ship) << "the run was restarted instead of revived";
    EXPECT_TRUE(ship->GetGameObject().IsActiveInHierarchy()) << "the ship stayed dead";
    EXPECT_EQ(game.engine.GetScene().FindObjectOfType<PlayerAirplane>(), ship.Get());
    EXPECT_EQ(instance->PlayerRecord().rewardAdsLeft, 0) << "the revive spends the day's advertisement";
    EXPECT_TRUE(game.Problems().empty()) << game.Problems().front();
}

}  // namespace
}  // namespace game::test
