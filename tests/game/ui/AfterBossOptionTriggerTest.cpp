/*
 * Lays a trigger over the ship in the shipped scene and checks the choice it opens: a fixed card
 * on the left, a drawn one on the right, and a paused run until a card is taken. The tests run a
 * frame to let the trigger meet the ship, press a slot, and read from the fixture's list which
 * cards were applied.
 */
#include "engine/physics/BoxCollider.h"
#include "game/ui/AfterBossOptionTrigger.h"
#include "game/ui/WorldModifierSelectionUI.h"
#include "tests/game/ui/ChoiceFixture.h"

#include <string>
#include <vector>

namespace game::test {
namespace {

using game::World::AfterBossOptionTrigger;

constexpr const char* kList = "ChoicePanels/AfterBossOptions";
constexpr const char* kLeft = "ChoicePanels/AfterBossOptions/Left";
constexpr const char* kRight = "ChoicePanels/AfterBossOptions/Right";

// An after-boss trigger made over the ship of the shipped game: "Fixed" on the
// left, "Drawn" from a scripted pool on the right.
class AfterBossOptionTriggerTest : public ChoiceFixture {
protected:
    void SetUp() override {
        ChoiceFixture::SetUp();
        engine::GameObject& area = game.engine.CreateObject("AfterBoss");
        // The dereference relies on the shipped settings having a layer of this name.
        area.SetLayer(*game.engine.Settings().LayerIndex("Trigger"));
        area.GetTransform().SetPosition(Ship().GetTransform().Position());
        collider = area.AddComponent<engine::BoxCollider>();
        collider->SetTrigger(true);
        collider->SetSize({6, 1});
        trigger = area.AddComponent<AfterBossOptionTrigger>();
        trigger->fixedLeftUpgrade = Card("Fixed");
        trigger->randomRightUpgradesContainer = Generator({"Drawn"});
    }

    void Fly() { game.RunFrames(1); }
    // Moves the trigger instead of the ship: one frame 50 units away ends the overlap, and one
    // frame back at the old place would make a new entry.
    void FlyOutAndBackIn() {
        engine::Transform& area = trigger->GetTransform();
        const engine::Vec3 at = area.Position();
        area.SetPosition(at + engine::Vec3{0, 50, 0});
        Fly();
        area.SetPosition(at);
        Fly();
    }

    engine::Ref<AfterBossOptionTrigger> trigger;
    engine::Ref<engine::BoxCollider> collider;
};

TEST_F(AfterBossOptionTriggerTest, TheShipFlyingInPausesAndOffersTheFixedCardLeftAndADrawnOneRight) {
    Fly();

    EXPECT_TRUE(IsShown(kList));
    EXPECT_TRUE(RunIsPaused());
    EXPECT_EQ(CardsUnder(kLeft), std::vector<std::string>{"Fixed"});
    EXPECT_EQ(CardsUnder(kRight), std::vector<std::string>{"Drawn"});
    // With its collider off, the trigger cannot be entered again while the ship is still inside.
    EXPECT_FALSE(collider->IsEnabled());
}

TEST_F(AfterBossOptionTriggerTest, PressingACardAppliesItClosesTheListAndResumes) {
    Fly();

    Press(kRight);

    EXPECT_EQ(applied, std::vector<std::string>{"Drawn"});
    EXPECT_FALSE(IsShown(kList));
    EXPECT_FALSE(World().Paused());
    EXPECT_EQ(game.engine.GetTime().TimeScale(), 1);
}

TEST_F(AfterBossOptionTriggerTest, ASecondChoiceReachingTheClosingListTakesNothing) {
    Fly();
    WorldModifierSelectionUI& list = *game.Find<WorldModifierSelectionUI>(kList);

    Press(kLeft);
    // The left card has already been taken, so neither the other index nor the same one again may
    // add to the applied list.
    list.SelectIndex(1);
    list.SelectIndex(0);

    EXPECT_EQ(applied, std::vector<std::string>{"Fixed"});
}

TEST_F(AfterBossOptionTriggerTest, EnteringASecondTimeOffersNothing) {
    Fly();
    Press(kLeft);

    FlyOutAndBackIn();

    EXPECT_FALSE(IsShown(kList));
    EXPECT_FALSE(World().Paused());
    EXPECT_EQ(applied, std::vector<std::string>{"Fixed"});
}

}  // namespace
}  // namespace game::test
