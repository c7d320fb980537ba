#include "game/autopilot/DelayedSight.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace game::test {
namespace {

using engine::Vec2;

Surroundings Seen(Vec2 ship, std::vector<Surroundings::Sighting> sources) {
    Surroundings seen;
    seen.shipPosition = ship;
    seen.sources = std::move(sources);
    return seen;
}

TEST(DelayedSightTest, RecallsTheScreenOfTheDelayAgoWithTheShipWhereTheFingerTookItSince) {
    DelayedSight sight(2);
    const Vec2 half{3, 5};
    // The view moves up a unit a frame; a bullet stays put in it, another lies outside it.
    for (int frame = 0; frame < 4; ++frame) {
        const Vec2 centre{0, static_cast<float>(frame)};
        const Surroundings::Sighting inView{centre + Vec2{1, static_cast<float>(frame)}, EHitType::White, true};
        const Surroundings::Sighting outside{centre + Vec2{4, 0}, EHitType::Black, true};
        sight.Remember(Seen(centre + Vec2{0, -4}, {inView, outside}), centre, half);
        const Surroundings& recalled = sight.Recall(centre);
        const int then = frame < 2 ? 0 : frame - 2;
        ASSERT_EQ(recalled.sources.size(), 1u) << "what lay outside the view was not seen";
        EXPECT_EQ(recalled.sources[0].position.y, centre.y + static_cast<float>(then)) << "frame " << frame;
        // The finger moved the ship half a unit right in every frame since the one recalled.
        EXPECT_FLOAT_EQ(recalled.shipPosition.x, 0.5f * static_cast<float>(frame - then)) << "frame " << frame;
        sight.Steered({0.5f, 0});
    }
}

}  // namespace
}  // namespace game::test
