#include "game/core/GameSettings.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

TEST(GameSettingsTest, LevelsBeyondTheExperienceTableNeedItsLastEntry) {
    GameSettings settings;
    settings.experienceToLevelUp = {5, 10, 20};
    const int needs[][2] = {{0, 5}, {1, 10}, {2, 20}, {3, 20}, {7, 20}};
    for (const auto& [level, experience] : needs) EXPECT_EQ(settings.ExperienceForLevelUp(level), experience) << level;
}

// Neither reads outside the table: the stats report a need of 0 as a level that cannot be gained.
TEST(GameSettingsTest, AnEmptyTableNeedsNothingAndANegativeLevelReadsTheFirstEntry) {
    GameSettings settings;
    EXPECT_EQ(settings.ExperienceForLevelUp(0), 0);
    EXPECT_EQ(settings.ExperienceForLevelUp(4), 0);
    settings.experienceToLevelUp = {5, 10};
    EXPECT_EQ(settings.ExperienceForLevelUp(-1), 5);
}

}  // namespace
}  // namespace game::test
