#pragma once

namespace engine {

// The clock of the game: scaled time, the fixed step and the frame counter.
class Time {
public:
    static constexpr double kMaximumFrameTime = 1.0 / 3.0;

    double DeltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    double UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    double FixedDeltaTime() const { return fixedDeltaTime_; }
    double TimeSinceStart() const { return time_; }
    double UnscaledTimeSinceStart() const { return unscaledTime_; }
    double TimeScale() const { return timeScale_; }
    unsigned long long FrameCount() const { return frameCount_; }
    bool InFixedStep() const { return inFixedStep_; }

    // Set inside a fixed step, the new scale applies at once to the time the frame
    // still owes fixed steps for: a pause there runs none of the frame's remaining
    // fixed steps. The frame's own delta time stays as it began.
    void SetTimeScale(double scale);
    void SetFixedDeltaTime(double step) { fixedDeltaTime_ = step; }

    void BeginFrame(double realDelta);
    // Starts the next fixed step the frame owes; false when it owes none.
    bool BeginFixedStep();
    void EndFixedStep() { inFixedStep_ = false; }

private:
    void PayFixedSteps();

    double deltaTime_ = 0;
    double unscaledDeltaTime_ = 0;
    double fixedDeltaTime_ = 0.02;
    double time_ = 0;
    double unscaledTime_ = 0;
    double timeScale_ = 1;
    double accumulator_ = 0;  // scaled time not yet paid for by fixed steps
    int owedSteps_ = 0;       // fixed steps of this frame not yet run
    unsigned long long frameCount_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace engine
