/*
 * Checks two ways in which an object removes itself: after a span of game time and on leaving the
 * camera's view. The tests let frames pass and then read an engine::Ref, which turns false once
 * the component is gone. The view tests build on the run fixture because they need its camera.
 */
#include "game/units/AutoDestroyTimer.h"
#include "game/units/DestroyWhenOutOfView.h"
#include "tests/game/core/RunFixture.h"
#include "tests/game/units/UnitsTest.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

class AutoDestroyTimerTest : public UnitsTest {
public:
    engine::Ref<AutoDestroyTimer> NewTimer(float lifeTime) {
        auto& timer = NewObject("Effect").AddComponent<AutoDestroyTimer>();
        timer.lifeTime = lifeTime;
        return timer;
    }
};

TEST_F(AutoDestroyTimerTest, ZeroLifeTimeGoesInTheFirstFrame) {
    const auto timer = NewTimer(0.0f);
    RunFrames(1);
    EXPECT_FALSE(timer);
}

TEST_F(AutoDestroyTimerTest, GoesOnceTheCountReachesTheLifeTime) {
    const auto timer = NewTimer(1.0f);
    // Steps of 0.25 add up exactly in binary: three frames make 0.75 and keep the object, and the
    // fourth makes 1.0, which equals the life time and is enough to remove it.
    RunFrames(1, 0.25);
    RunFrames(2, 0.25);
    EXPECT_TRUE(timer);
    RunFrames(1, 0.25);
    EXPECT_FALSE(timer);
}

TEST_F(AutoDestroyTimerTest, CountsGameTimeSoAPauseHoldsIt) {
    const auto timer = NewTimer(0.5f);
    engine.GetTime().SetTimeScale(0);
    // If the pause were ignored, these frames would count 2.5 s against a life time of 0.5.
    RunFrames(10, 0.25);
    EXPECT_TRUE(timer);
    engine.GetTime().SetTimeScale(1);
    RunFrames(2, 0.25);
    EXPECT_FALSE(timer);
}

// The run's camera stands at (0, 0) with size 5 on a 9:16 portrait screen, so the
// view spans x in [-2.8125, 2.8125] and y in [-5, 5].
class DestroyWhenOutOfViewTest : public RunFixture {
public:
    engine::GameObject& NewObject(engine::Vec2 position) {
        engine::GameObject& object = game.engine.CreateObject("Bullet");
        object.GetTransform().SetPosition(engine::ToVec3(position, -1.0f));
        return object;
    }
    engine::Ref<DestroyWhenOutOfView> NewWatcher(engine::Vec2 position) {
        return NewObject(position).AddComponent<DestroyWhenOutOfView>();
    }
};

TEST_F(DestroyWhenOutOfViewTest, KeepsObjectsOnTheEdgesOfTheView) {
    // The edge itself counts as inside. 2.8125 is 5 * 9 / 16 and exact in a float, so this meets
    // true equality.
    const auto corner = NewWatcher({2.8125f, 5.0f});
    const auto opposite = NewWatcher({-2.8125f, -5.0f});
    game.RunFrames(3);
    EXPECT_TRUE(corner);
    EXPECT_TRUE(opposite);
}

TEST_F(DestroyWhenOutOfViewTest, RemovesObjectsOutsideTheViewInTheirFirstFrame) {
    const auto right = NewWatcher({2.82f, 0.0f});
    const auto above = NewWatcher({0.0f, 5.01f});
    game.RunFrames(1);
    EXPECT_FALSE(right);
    EXPECT_FALSE(above);
}

TEST_F(DestroyWhenOutOfViewTest, RemovesAnObjectOnceItLeaves) {
    // The object starts 0.15 below the top edge and flies at 5, which is 0.03 s of flight: one
    // frame must leave it inside and the second must carry it past y = 5.
    engine::GameObject& object = NewObject({0.0f, 4.85f});
    auto& unit = object.AddComponent<UnitBase>();
    unit.SetWorldVelocity({0.0f, 5.0f});
    unit.bIsActivated = true;
    const engine::Ref<DestroyWhenOutOfView> watcher = object.AddComponent<DestroyWhenOutOfView>();
    game.RunFrames(1);
    EXPECT_TRUE(watcher);
    game.RunFrames(1);
    EXPECT_FALSE(watcher);
}

}  // namespace
}  // namespace game::test
