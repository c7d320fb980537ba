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

    void SetTimeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }
    void SetFixedDeltaTime(double step) { fixedDeltaTime_ = step; }

    // Starts a frame; returns how many fixed steps it owes.
    int BeginFrame(double realDelta);
    void BeginFixedStep() { inFixedStep_ = true; }
    void EndFixedStep() { inFixedStep_ = false; }

private:
    double deltaTime_ = 0;
    double unscaledDeltaTime_ = 0;
    double fixedDeltaTime_ = 0.02;
    double time_ = 0;
    double unscaledTime_ = 0;
    double timeScale_ = 1;
    double accumulator_ = 0;
    unsigned long long frameCount_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace engine
