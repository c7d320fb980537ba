#include "engine/core/GameObject.h"
#include "game/autopilot/Surroundings.h"
#include "tests/game/enemies/EnemiesTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace game::test {
namespace {

std::vector<float> Xs(const std::vector<Surroundings::Sighting>& sightings) {
    std::vector<float> xs;
    for (const Surroundings::Sighting& sighting : sightings) xs.push_back(sighting.position.x);
    return xs;
}

using SurroundingsTest = EnemiesTest;

// Among equally near enemies the first seen is taken, so the survey keeps the order of a walk
// that takes the last root first and reaches a deeper one after the roots made later.
TEST_F(SurroundingsTest, SeesTheLiveEnemySideInItsWalkOrderAndOnlyNearSources) {
    NewEnemy("Grunt", {1, 0});
    NewEnemy("Grunt", {2, 0});
    SimpleEnemy& deep = NewEnemy("Grunt", {3, 0});
    deep.GetTransform().SetParent(&Level());
    NewEnemy("Grunt", {4, 0}).SetEnabled(false);  // no body to hurt with, still a taker to hit
    Engine().Destroy(NewEnemy("Grunt", {5, 0}).GetGameObject());
    NewEnemy("Grunt", {0, 20});

    const Surroundings seen = Surroundings::Survey(Engine().GetScene(), Ship(), 10);
    EXPECT_EQ(Xs(seen.enemies), (std::vector<float>{0, 4, 2, 1, 3}));
    EXPECT_EQ(Xs(seen.sources), (std::vector<float>{2, 1, 3})) << "the far one is no source";
}

// A survey again starts from the order the last one found, which the scene may have left.
TEST_F(SurroundingsTest, ASurveyAgainFollowsTheSceneAsItIsNow) {
    NewEnemy("Grunt", {1, 0});
    SimpleEnemy& moved = NewEnemy("Grunt", {2, 0});
    Surroundings seen;
    seen.Resurvey(Engine().GetScene(), Ship(), 10);
    EXPECT_EQ(Xs(seen.enemies), (std::vector<float>{2, 1}));

    moved.GetTransform().SetParent(&Level());
    seen.Resurvey(Engine().GetScene(), Ship(), 10);
    EXPECT_EQ(Xs(seen.enemies), (std::vector<float>{1, 2})) << "the level was made before both";
    EXPECT_EQ(Xs(seen.sources), (std::vector<float>{1, 2}));
}

// A component switched off and on again comes last in the record of live ones, but its place in
// the scene is the one it had.
TEST_F(SurroundingsTest, ASurveyAgainKeepsTheSceneOrderOfOneSwitchedOffAndOnAgain) {
    NewEnemy("Grunt", {1, 0});
    SimpleEnemy& middle = NewEnemy("Grunt", {2, 0});
    NewEnemy("Grunt", {3, 0});
    Surroundings seen;
    seen.Resurvey(Engine().GetScene(), Ship(), 10);
    ASSERT_EQ(Xs(seen.sources), (std::vector<float>{3, 2, 1}));

    middle.SetEnabled(false);
    seen.Resurvey(Engine().GetScene(), Ship(), 10);
    EXPECT_EQ(Xs(seen.sources), (std::vector<float>{3, 1}));
    middle.SetEnabled(true);
    seen.Resurvey(Engine().GetScene(), Ship(), 10);
    EXPECT_EQ(Xs(seen.sources), (std::vector<float>{3, 2, 1}));
    EXPECT_EQ(Xs(seen.enemies), (std::vector<float>{3, 2, 1}));
}

}  // namespace
}  // namespace game::test
