/*
 * Looks pilots up by name in the loaded content and checks which of them are limited, then
 * validates a profile built by hand. The lookup result tests false for an unknown name, so each
 * one is asserted before it is dereferenced.
 */
#include "engine/core/AssetValidation.h"
#include "game/autopilot/PilotProfile.h"
#include "tests/game/GameTestEngine.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

TEST(PilotProfileTest, TheShippedPilotsAreKnownByNameAndOnlyThePerfectOneHasNoLimits) {
    GameTestEngine game;
    game.LoadShippedContent();
    const auto& resources = game.engine.Resources();
    EXPECT_EQ(PilotProfile::NameList(resources), "perfect, casual, expert");
    for (const char* name : {"expert", "casual"}) {
        const auto profile = PilotProfile::Find(resources, name);
        ASSERT_TRUE(profile) << name;
        EXPECT_TRUE(profile->HasLimits()) << name;
    }
    // Both names were asserted in the loop above, which leaves the test on a failure, so neither
    // lookup is empty here.
    EXPECT_GT(PilotProfile::Find(resources, "casual")->perceptionDelay,
              PilotProfile::Find(resources, "expert")->perceptionDelay);
    ASSERT_TRUE(PilotProfile::Find(resources, "perfect"));
    EXPECT_FALSE(PilotProfile::Find(resources, "perfect")->HasLimits());
    EXPECT_FALSE(PilotProfile::Find(resources, "novice"));
    // Content without profiles still has the perfect pilot.
    GameTestEngine bare;
    EXPECT_TRUE(PilotProfile::Find(bare.engine.Resources(), "perfect"));
}

TEST(PilotProfileTest, ANegativeFigureIsReportedAndReadAsNoLimit) {
    PilotProfile profile;
    profile.pilotName = "shaky";
    // One negative figure, -3, must give exactly one warning that points at its field, and the
    // field itself is set to 0.
    profile.aimError = -3;
    engine::AssetValidation validation;
    profile.OnValidate(validation);
    ASSERT_EQ(validation.Warnings().size(), 1u);
    EXPECT_EQ(validation.Warnings()[0].pointer, "/aimError");
    EXPECT_EQ(profile.aimError, 0);
}

}  // namespace
}  // namespace game::test
