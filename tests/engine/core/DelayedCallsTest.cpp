/*
 * Runs operations by name after a delay and checks whether, when and how often they are called.
 * The fixture puts one counting component on an object. The tests schedule calls on it, advance
 * the engine in frames of 0.02 seconds and read the counter. Time scale, cancelling, destruction
 * and unsuitable operations are each tried in turn.
 */
#include "engine/Engine.h"
#include "tests/engine/core/EngineTest.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

class Pinged : public Behaviour {
public:
    int pings = 0;
    void Ping() { ++pings; }
    void PingTimes(int times) { pings += times; }
    static void Reflect(TypeBuilder<Pinged>& type) {
        type.Name("Pinged")
            .Base<Behaviour>()
            .Operation("Ping", &Pinged::Ping)
            .Operation("PingTimes", &Pinged::PingTimes);
    }
};

class DelayedCallsTest : public EngineTest {
public:
    Pinged& AddPinged() {
        engine.Types().Register<Pinged>();
        return engine.CreateObject("Target").AddComponent<Pinged>();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Tick(kFrame);
    }

    // Initialised after the base fixture has built the engine, which AddPinged uses to register
    // the type and create the object.
    Pinged& pinged = AddPinged();
};

TEST_F(DelayedCallsTest, CallsTheOperationByNameAfterScaledSeconds) {
    // Two frames reach 0.04 seconds and fall short of 0.05; the third reaches 0.06 and makes the
    // call. The later frames show that it does not repeat.
    engine.Delayed().Schedule(pinged, "Ping", 0.05);
    Frames(2);
    EXPECT_EQ(pinged.pings, 0);
    EXPECT_TRUE(engine.Delayed().IsScheduled(pinged, "Ping"));
    Frames(1);
    EXPECT_EQ(pinged.pings, 1);
    Frames(3);
    EXPECT_EQ(pinged.pings, 1);
    EXPECT_FALSE(engine.Delayed().IsScheduled(pinged, "Ping"));
}

TEST_F(DelayedCallsTest, WaitsWhileTimeIsStopped) {
    engine.GetTime().SetTimeScale(0);
    engine.Delayed().Schedule(pinged, "Ping", 0.01);
    // Five frames last 0.1 seconds, ten times the delay, yet none of it counts at scale 0.
    Frames(5);
    EXPECT_EQ(pinged.pings, 0);
    engine.GetTime().SetTimeScale(1);
    Frames(1);
    EXPECT_EQ(pinged.pings, 1);
}

TEST_F(DelayedCallsTest, CancelledOrDestroyedTargetsAreNotCalled) {
    Pinged& other = engine.CreateObject("Other").AddComponent<Pinged>();
    engine.Delayed().Schedule(pinged, "Ping", 0.02);
    engine.Delayed().Schedule(other, "Ping", 0.04);
    engine.Delayed().Cancel(pinged, "Ping");
    // The object goes at the end of the first frame, at 0.02 seconds, so its call at 0.04 falls
    // due with no target left.
    engine.Destroy(other.GetGameObject());
    Frames(3);
    EXPECT_EQ(pinged.pings, 0);
}

TEST_F(DelayedCallsTest, OperationsThatCannotBeCalledLaterAreReportedAndNotScheduled) {
    const struct {
        const char* operation;
        const char* message;
    } cases[] = {{"Pong", "Pinged has no operation 'Pong' to call later"},
                 {"PingTimes", "Pinged's operation 'PingTimes' takes an argument and cannot be called later"}};
    for (const auto& c : cases) {
        engine.Delayed().Schedule(pinged, c.operation, 0.02);
        EXPECT_TRUE(capture->Contains(c.message)) << c.operation;
        EXPECT_FALSE(engine.Delayed().IsScheduled(pinged, c.operation)) << c.operation;
    }
    Frames(2);
    EXPECT_EQ(pinged.pings, 0);
}

}  // namespace
}  // namespace engine::test
