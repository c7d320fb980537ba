#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

namespace {

// Keeps a run of frames that add up to a whole number of fixed steps from
// losing the last one to rounding.
constexpr double kStepTolerance = 1e-9;

}  // namespace

int Time::BeginFrame(double realDelta) {
    ++frameCount_;
    unscaledDeltaTime_ = std::clamp(realDelta, 0.0, kMaximumFrameTime);
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    unscaledTime_ += unscaledDeltaTime_;
    time_ += deltaTime_;
    accumulator_ += deltaTime_;
    int steps = 0;
    while (fixedDeltaTime_ > 0 && accumulator_ + kStepTolerance >= fixedDeltaTime_) {
        accumulator_ -= fixedDeltaTime_;
        ++steps;
    }
    if (accumulator_ < 0) accumulator_ = 0;
    return steps;
}

}  // namespace engine
