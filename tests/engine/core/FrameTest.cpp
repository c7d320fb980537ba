/*
 * Pins down the order of the stages within a frame and how frame time turns into fixed steps. One
 * test lets a probe log from each kind of callback and compares two whole frames line by line. The
 * others tick a counting component with chosen frame lengths and time scales, including a scale
 * changed in the middle of the fixed steps, and compare the number of steps and the times seen.
 * Fixed steps are 0.02 s long, and time too short for a step is carried into the next frame.
 */
#include "engine/content/ResourceStore.h"
#include "engine/Engine.h"
#include "engine/physics/CircleCollider.h"
#include "tests/engine/core/EngineTest.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace engine::test {
namespace {

// Shows where timed routines, delayed calls and contact reports fall in a frame.
class FrameProbe : public Recorder {
public:
    using Recorder::Recorder;

    // The base step goes first so that Start is logged ahead of the routine's first line, which is
    // written inside the Start call below.
    void OnStart() override {
        Recorder::OnStart();
        GetEngine().Routines().Start(EveryFrame(GetEngine().GetLog(), label), this);
        GetEngine().Delayed().Schedule(*this, "Delayed", 0.02);  // due in the next frame
    }
    void OnTriggerEnter(Collider&) override { GetEngine().GetLog().Info(label + ".Trigger"); }
    void Delayed() { GetEngine().GetLog().Info(label + ".Delayed"); }

    static void Reflect(TypeBuilder<FrameProbe>& type) {
        type.Name("FrameProbe").Base<Recorder>().Operation("Delayed", &FrameProbe::Delayed);
    }

private:
    // The label is taken by value because the routine lives on after the call that started it; the
    // coroutine keeps its own copy.
    static Routine EveryFrame(Log& log, std::string label) {
        for (;;) {
            log.Info(label + ".Routine");
            co_await WaitFrame{};
        }
    }
};

class FrameTest : public EngineTest {
public:
    FrameTest() {
        engine.Types().Register<FrameProbe>();
        ProjectSettings settings;
        // Lets the Default layer touch itself, so that two objects on it can report a contact.
        settings.layerCollisions = {{"Default", "Default"}};
        engine.ApplySettings(settings);
    }

    // Objects made here keep the position they are created with, so their circles overlap from the
    // first fixed step on.
    GameObject& Touching(const std::string& name) {
        GameObject& object = engine.CreateObject(name);
        object.AddComponent<CircleCollider>().SetTrigger(true);
        return object;
    }
};

TEST_F(FrameTest, RunsTheStagesOfAFrameInOrder) {
    GameObject& probe = Touching("Probe");
    GameObject& victim = Touching("Victim");
    // Added before the probe's component, which is why v comes before f in every stage although
    // Probe is the older object.
    AddRecorder(victim, "v");
    GameObject& nextRoot = NewPrototype("NextRoot");
    AddRecorder(nextRoot, "n");
    engine.Resources().AddScene({"Next", {&nextRoot}});
    probe.AddComponent<FrameProbe>("f").onUpdate = [&victim](Recorder& self) {
        // The first frame passes without effect; the destruction and the scene change are both
        // asked for in the second.
        if (self.GetEngine().GetTime().FrameCount() < 2) return;
        self.GetEngine().Destroy(victim);
        self.GetEngine().LoadScene("Next");
        self.onUpdate = nullptr;
    };

    std::size_t before = Calls().size();
    engine.Tick(kFrame);
    EXPECT_EQ(CallsFrom(before),
              (std::vector<std::string>{"v.Start", "f.Start", "f.Routine",  // first step inside the start call
                                        "v.Fixed", "f.Fixed", "f.Trigger",  // contacts after the fixed step
                                        "v.Update", "f.Update", "v.Late", "f.Late"}));

    before = Calls().size();
    engine.Tick(kFrame);
    // The contact is not logged again, as it was entered in the first frame. Although the scene is
    // asked for in the update, the late updates still run and the victim is taken down before the
    // old scene goes.
    EXPECT_EQ(CallsFrom(before),
              (std::vector<std::string>{"v.Fixed", "f.Fixed",    //
                                        "v.Update", "f.Update",  // destroys the victim and asks for the next scene
                                        "f.Routine", "f.Delayed", "v.Late", "f.Late",  //
                                        "v.Disable", "v.Destroy",                      // destructions first,
                                        "f.Disable", "f.Destroy",                      // then the scene is replaced
                                        "n.Create", "n.Enable"}));
    EXPECT_EQ(engine.GetScene().GetName(), "Next");
}

// Frames are the raw lengths handed to Tick. The last delta and the time since start are what the
// engine should report after scaling and capping.
struct TimingCase {
    std::string name;
    double timeScale;
    std::vector<double> frames;
    int fixedSteps;
    double lastDelta;
    double timeSinceStart;
};

void PrintTo(const TimingCase& timing, std::ostream* out) { *out << timing.name; }

class StepCounter : public Component {
public:
    int fixedSteps = 0;
    int updates = 0;
    // Starts at -1 so that a step that never ran can't be mistaken for one that saw a delta of 0,
    // as the paused case expects.
    double frameDelta = -1;
    double fixedDelta = -1;

    // The same clock is read in both steps: here it must give the length of the fixed step, and in
    // OnUpdate that of the frame.
    void OnFixedUpdate() override {
        ++fixedSteps;
        fixedDelta = GetEngine().GetTime().DeltaTime();
    }
    void OnUpdate() override {
        ++updates;
        frameDelta = GetEngine().GetTime().DeltaTime();
    }
    static void Reflect(TypeBuilder<StepCounter>& type) { type.Name("StepCounter"); }
};

class TimingTest : public EngineTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(TimingTest, ScalesCapsAndAccumulatesFrameTime) {
    const TimingCase& timing = GetParam();
    engine.Types().Register<StepCounter>();
    auto& counter = engine.CreateObject("Counter").AddComponent<StepCounter>();
    engine.GetTime().SetTimeScale(timing.timeScale);

    for (const double frame : timing.frames) engine.Tick(frame);

    EXPECT_EQ(counter.updates, static_cast<int>(timing.frames.size()));
    EXPECT_EQ(counter.fixedSteps, timing.fixedSteps);
    // Without a fixed step the field still holds its starting value, so there is nothing to
    // compare.
    if (timing.fixedSteps > 0) {
        EXPECT_DOUBLE_EQ(counter.fixedDelta, 0.02);
    }
    EXPECT_NEAR(counter.frameDelta, timing.lastDelta, 1e-12);
    EXPECT_NEAR(engine.GetTime().TimeSinceStart(), timing.timeSinceStart, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Time, TimingTest,
                         ::testing::ValuesIn(std::vector<TimingCase>{
                             {"SixtyFramesOfASixtieth", 1, std::vector<double>(60, 1.0 / 60), 50, 1.0 / 60, 1},
                             {"StepsCarryOverBetweenFrames", 1, {0.015, 0.015, 0.015}, 2, 0.015, 0.045},
                             {"LongFrameIsCappedAtAThird", 1, {1.0}, 16, 1.0 / 3, 1.0 / 3},
                             {"HalfSpeed", 0.5, {0.04, 0.04, 0.04}, 3, 0.02, 0.06},
                             {"PausedStillRunsFrames", 0, std::vector<double>(5, 0.02), 0, 0, 0},
                             {"NegativeDeltaIsNoTime", 1, {-0.5}, 0, 0, 0},
                         }),
                         [](const auto& info) { return info.param.name; });

// Sets a new time scale in its first fixed step, as a trigger contact that pauses the run does.
class ScaleSetter : public StepCounter {
public:
    double newScale = 0;
    void OnFixedUpdate() override {
        // Counts first, so that the check below reads 1 during the first step.
        StepCounter::OnFixedUpdate();
        if (fixedSteps == 1) GetEngine().GetTime().SetTimeScale(newScale);
    }
    static void Reflect(TypeBuilder<ScaleSetter>& type) { type.Name("ScaleSetter").Base<StepCounter>(); }
};

struct ScaleChange {
    std::string name;
    double newScale;
    // Includes the step that changes the scale.
    int fixedStepsThatFrame;
    int fixedStepsNextFrame;  // of a frame of 0.04 s at the new scale
};

void PrintTo(const ScaleChange& change, std::ostream* out) { *out << change.name; }

class ScaleChangeInFixedStepTest : public EngineTest, public ::testing::WithParamInterface<ScaleChange> {};

// A frame of 0.08 s owes four fixed steps; the first changes the scale.
TEST_P(ScaleChangeInFixedStepTest, TheRestOfTheFramesFixedStepsRunAtTheNewScale) {
    engine.Types().Register<ScaleSetter>();
    auto& setter = engine.CreateObject("Setter").AddComponent<ScaleSetter>();
    setter.newScale = GetParam().newScale;

    engine.Tick(0.08);
    EXPECT_EQ(setter.fixedSteps, GetParam().fixedStepsThatFrame);
    EXPECT_EQ(setter.updates, 1) << "the frame itself goes on";

    // Shows what was left owing: at scale 0.5 this frame adds 0.02 s to the 0.01 s kept, which
    // pays for one step and leaves 0.01 s again.
    engine.Tick(0.04);
    // The counter runs on over both frames, hence the sum.
    EXPECT_EQ(setter.fixedSteps, GetParam().fixedStepsThatFrame + GetParam().fixedStepsNextFrame);
}

INSTANTIATE_TEST_SUITE_P(Time, ScaleChangeInFixedStepTest,
                         ::testing::ValuesIn(std::vector<ScaleChange>{
                             // Nothing owed from before the pause is paid later, either.
                             {"PauseRunsNoMoreFixedSteps", 0, 1, 0},
                             // Three steps owed at scale 1 are one and a half at 0.5; the half is kept for later.
                             {"HalfSpeedHalvesWhatIsOwed", 0.5, 2, 1},
                             {"SameScaleChangesNothing", 1, 4, 2},
                         }),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace engine::test
