/*
 * Plays whole seeded runs with a named pilot and compares their reports. Each run gets its own
 * engine, the same fixed clock and the same content, so only the seed and the pilot can make two
 * reports differ.
 */
#include "engine/platform/DateTime.h"
#include "engine/platform/FixedClock.h"
#include "game/autopilot/AutopilotRun.h"
#include "game/autopilot/PilotProfile.h"
#include "tests/game/GameTestEngine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace game::test {
namespace {

// One seeded run of the shipped game flown by a pilot.
RunReport PlayedBy(const std::string& pilot, std::uint64_t seed) {
    GameTestEngine game;
    game.engine.UseClock<engine::FixedClock>(engine::DateTime{2026, 12, 23, 9, 30, 0, 0}.Ticks());
    game.LoadShippedContent();
    game.OpenFirstSceneWithSeed(seed);
    AutopilotRun::Limits limits;
    limits.maxGameSeconds = 240;
    // Held in a local because Play gets only a raw pointer, which has to stay valid until the run
    // is over.
    const auto profile = PilotProfile::Find(game.engine.Resources(), pilot);
    return AutopilotRun::Play(game.engine, seed, limits, 0, profile.get());
}

TEST(PilotRunTest, APilotWithinLimitsPlaysTheSameRunForTheSameSeedAndIsNamedInItsReport) {
    const RunReport first = PlayedBy("casual", 4);
    const RunReport again = PlayedBy("casual", 4);
    EXPECT_EQ(first.pilot, "casual");
    EXPECT_GT(first.enemiesDestroyed, 0) << "it still flies and shoots";
    EXPECT_EQ(first.frames, again.frames);
    EXPECT_EQ(first.score, again.score);
    EXPECT_EQ(first.cardsTaken, again.cardsTaken);
    EXPECT_EQ(first.deathCauses, again.deathCauses);
    const RunReport expert = PlayedBy("expert", 4);
    // Frames and score are folded into one number, so a difference in either alone is enough: 5000
    // frames with score 70 give 5000070.
    EXPECT_NE(expert.frames * 1000 + expert.score, first.frames * 1000 + first.score) << "the profile makes the run";
}

}  // namespace
}  // namespace game::test
