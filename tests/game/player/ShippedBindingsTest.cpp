/*
 * Feeds device controls by name into the input system of the shipped game and checks what the ship
 * does, so a changed or lost binding fails here. Each control in the value lists is a test of its
 * own, with a freshly opened game. No frame is run between an input and its check, so the effect
 * must come within the input call itself.
 */
#include "engine/input/InputSystem.h"
#include "game/core/RunLookup.h"
#include "game/player/PlayerAirplane.h"
#include "tests/game/GameTestEngine.h"

#include <string>

namespace game::test {
namespace {

// The shipped game scene with its ship, steered through the bindings that the game ships with.
class ShippedBindingsTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.OpenShippedGame());
        game.RunFrames(1);
        game.RunUntilTheRunFlies();
    }

    PlayerAirplane& Ship() { return *RunShip(); }
    engine::InputSystem& Input() { return game.engine.Input(); }

    GameTestEngine game;
};

// Drag and switch have separate suites because each is instantiated with its own list of controls.
class ShippedDragTest : public ShippedBindingsTest {};

TEST_P(ShippedDragTest, HoldingTheControlDragsTheShip) {
    const float startX = Ship().GetTransform().Position().x;
    Input().MovePointer({100, 0}, {540, 960});
    EXPECT_EQ(Ship().GetTransform().Position().x, startX) << "nothing is held yet";
    Input().PressControl(GetParam());
    Input().MovePointer({100, 0}, {540, 960});
    EXPECT_GT(Ship().GetTransform().Position().x, startX);
}

INSTANTIATE_TEST_SUITE_P(Controls, ShippedDragTest,
                         ::testing::Values("<Mouse>/leftButton", "<Touchscreen>/touch0/press"));

class ShippedSwitchTest : public ShippedBindingsTest {};

// The release must not switch back: the ship is still black after it, and only the second press
// makes it white again.
TEST_P(ShippedSwitchTest, PressingTheControlSwitchesTheColour) {
    Input().PressControl(GetParam());
    Input().ReleaseControl(GetParam());
    EXPECT_EQ(Ship().HitType(), EHitType::Black);
    Input().PressControl(GetParam());
    EXPECT_EQ(Ship().HitType(), EHitType::White);
}

INSTANTIATE_TEST_SUITE_P(Controls, ShippedSwitchTest,
                         ::testing::Values("<Keyboard>/space", "<Mouse>/rightButton", "<Touchscreen>/touch1/press"));

}  // namespace
}  // namespace game::test
