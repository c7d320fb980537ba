#include "engine/content/ResourceStore.h"
#include "engine/script/ScriptGraph.h"
#include "engine/script/ScriptMachine.h"
#include "game/player/PlayerAirplane.h"
#include "tests/game/core/RunFixture.h"

namespace game::test {
namespace {

using GetGameAppTest = RunFixture;

// The graph reads the ship through the run root and disables it, then calls the
// run root's death handler.
TEST_F(GetGameAppTest, GraphsReachTheRunRootAndItsShip) {
    auto& machine = game.engine.CreateObject("Level Script").AddComponent<engine::ScriptMachine>();
    machine.graph = game.engine.Resources().FindAsset<engine::ScriptGraph>("EndRunGraph");
    ASSERT_NE(machine.graph, nullptr);

    machine.Fire("ShipLost");

    EXPECT_FALSE(App().PlayerShip()->IsEnabled());
    EXPECT_FALSE(World().IsMovingRoot());
    for (const auto& [level, message] : game.capture->Lines()) EXPECT_EQ(level, engine::LogLevel::Info) << message;
}

}  // namespace
}  // namespace game::test
