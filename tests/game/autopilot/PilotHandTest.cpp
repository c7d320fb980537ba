#include "game/autopilot/AutopilotRun.h"
#include "game/autopilot/PilotHand.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

using engine::Vec2;

constexpr float kFrame = static_cast<float>(AutopilotRun::kFrameTime);

// Frames the hand takes from rest to within half a pixel of an aim `distance` away, at most ten seconds.
int FramesToReach(const PilotHand::Limits& limits, float distance, float gapWidth) {
    PilotHand hand(limits);
    Vec2 finger = Vec2::Zero();
    const Vec2 aim{distance, 0};
    for (int frame = 1; frame <= 600; ++frame) {
        finger += hand.Step(finger, aim, gapWidth, kFrame);
        if (engine::Length(aim - finger) < 0.5f) return frame;
    }
    return 601;
}

TEST(PilotHandTest, AFartherAimOrANarrowerGapTakesLongerAsFittsLawHasIt) {
    const PilotHand::Limits limits{3000, 30000, 0.05f, 0.1f};
    const PilotHand hand(limits);
    EXPECT_FLOAT_EQ(hand.MovementTime(300, 100), 0.05f + 0.1f * 2) << "log2(300 / 100 + 1) is 2 bits";
    const struct {
        float nearDistance, nearGap, farDistance, farGap;
    } cases[] = {
        {100, 200, 400, 200},  // farther, same gap
        {300, 400, 300, 40},   // same distance, narrower gap
    };
    for (const auto& c : cases) {
        EXPECT_LT(FramesToReach(limits, c.nearDistance, c.nearGap), FramesToReach(limits, c.farDistance, c.farGap))
            << c.nearDistance << " in " << c.nearGap << " against " << c.farDistance << " in " << c.farGap;
    }
    // Without limits the finger is where it is aimed at once, as the perfect pilot's.
    EXPECT_EQ(FramesToReach({}, 500, 10), 1);
}

TEST(PilotHandTest, NeverMovesFasterOrSpeedsUpMoreThanItsLimits) {
    const PilotHand::Limits limits{2000, 20000, 0, 0};
    PilotHand hand(limits);
    Vec2 finger = Vec2::Zero();
    float lastSpeed = 0;
    // The aim jumps about, so that the hand must turn and brake as well as speed up.
    const Vec2 aims[] = {{800, 0}, {-300, 500}, {0, 0}};
    for (const Vec2 aim : aims) {
        for (int frame = 0; frame < 60; ++frame) {
            const Vec2 move = hand.Step(finger, aim, 100, kFrame);
            const float speed = engine::Length(move) / kFrame;
            EXPECT_LE(speed, limits.speed * 1.001f);
            EXPECT_LE(speed - lastSpeed, limits.acceleration * kFrame * 1.001f);
            lastSpeed = speed;
            finger += move;
        }
    }
}

}  // namespace
}  // namespace game::test
