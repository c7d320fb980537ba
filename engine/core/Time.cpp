#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

namespace {

// Keeps a run of frames that add up to a whole number of fixed steps from
// losing the last one to rounding.
constexpr double kStepTolerance = 1e-9;

}  // namespace

void Time::BeginFrame(double realDelta) {
    ++frameCount_;
    unscaledDeltaTime_ = std::clamp(realDelta, 0.0, kMaximumFrameTime);
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    unscaledTime_ += unscaledDeltaTime_;
    time_ += deltaTime_;
    accumulator_ += deltaTime_;
    owedSteps_ = 0;
    PayFixedSteps();
}

bool Time::BeginFixedStep() {
    if (owedSteps_ == 0) return false;
    --owedSteps_;
    inFixedStep_ = true;
    return true;
}

// The owed steps were measured at the old scale; what they stand for is scaled
// time still to come, so it is measured again at the new one.
void Time::SetTimeScale(double scale) {
    scale = std::max(scale, 0.0);
    if (inFixedStep_ && timeScale_ > 0) {
        accumulator_ = (accumulator_ + owedSteps_ * fixedDeltaTime_) * (scale / timeScale_);
        owedSteps_ = 0;
        PayFixedSteps();
    }
    timeScale_ = scale;
}

void Time::PayFixedSteps() {
    while (fixedDeltaTime_ > 0 && accumulator_ + kStepTolerance >= fixedDeltaTime_) {
        accumulator_ -= fixedDeltaTime_;
        ++owedSteps_;
    }
    if (accumulator_ < 0) accumulator_ = 0;
}

}  // namespace engine
