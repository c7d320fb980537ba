/*
 * Converts a profile's seconds to frame counts once, then runs them as countdowns. Attending
 * advances both the lapse and the pending switch, so timing holds only at one call a frame. Aim
 * stores a scattered target that MoveFinger keeps following until the next Aim.
 */
#include "game/autopilot/PilotLimits.h"

#include "game/autopilot/AutopilotRun.h"
#include "game/autopilot/PilotProfile.h"

#include <cmath>
#include <numbers>

namespace game {

using engine::Vec2;

namespace {

// Keeps the pilot's draws apart from any stream the game seeds from the same number.
constexpr std::uint64_t kPilotStream = 0x70696c6f74ULL;

int Frames(float seconds) { return static_cast<int>(std::lround(seconds / AutopilotRun::kFrameTime)); }

PilotHand::Limits HandLimits(const PilotProfile& profile) {
    // Filled by position: all four are floats, so reordering the members of Limits would silently
    // swap them.
    return {profile.pointerSpeed, profile.pointerAcceleration, profile.fittsIntercept, profile.fittsSlope};
}

}  // namespace

PilotLimits::PilotLimits(const PilotProfile& profile, std::uint64_t runSeed)
    : random_(runSeed ^ kPilotStream),
      sight_(Frames(profile.perceptionDelay)),
      hand_(HandLimits(profile)),
      switchFrames_(Frames(profile.switchDecisionTime)),
      readFrames_(Frames(profile.readTime)),
      lapseFrames_(Frames(profile.lapseDuration)),
      lapseChancePerFrame_(profile.lapsesPerMinute / 3600),
      aimError_(profile.aimError) {}

bool PilotLimits::Attending() {
    // Counted before the lapse check, so a decided switch still comes due while the pilot looks
    // away.
    if (framesToSwitch_ > 0) --framesToSwitch_;
    if (framesLookingAway_ > 0) {
        --framesLookingAway_;
        return false;
    }
    if (lapseChancePerFrame_ > 0 && random_.Value() < lapseChancePerFrame_) {
        framesLookingAway_ = lapseFrames_;
        return false;
    }
    return true;
}

void PilotLimits::DecideSwitch() {
    // A pending or due switch is not restarted, so deciding again every frame cannot postpone the
    // tap.
    if (framesToSwitch_ < 0) framesToSwitch_ = switchFrames_;
}

// Box and Muller's transform of two uniform draws; the first is kept off 0 for the logarithm.
float PilotLimits::Gaussian() {
    const float u = std::max(random_.Value(), 1e-7f);
    const float v = random_.Value();
    return std::sqrt(-2 * std::log(u)) * std::cos(2 * std::numbers::pi_v<float> * v);
}

void PilotLimits::Aim(Vec2 aim, float gapWidth) {
    // Starting from 0, the first call draws an offset; calls two to six reuse it and the seventh
    // draws anew.
    if (--framesToNextAimError_ <= 0) {
        framesToNextAimError_ = kFramesPerAimError;
        aimOffset_ = Vec2{Gaussian(), Gaussian()} * aimError_;
    }
    aim_ = aim + aimOffset_;
    gapWidth_ = gapWidth;
    aiming_ = true;
}

Vec2 PilotLimits::MoveFinger(Vec2 finger) {
    if (!aiming_) return Vec2::Zero();
    return hand_.Step(finger, aim_, gapWidth_, static_cast<float>(AutopilotRun::kFrameTime));
}

}  // namespace game
