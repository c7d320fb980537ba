#pragma once

#include "engine/math/Random.h"
#include "engine/math/Vec2.h"
#include "game/autopilot/DelayedSight.h"
#include "game/autopilot/PilotHand.h"

#include <cstdint>

namespace game {

class PilotProfile;

// A profile's limits as a pilot lives them frame by frame: the delayed sight, the hand, the
// colour switch waiting for its decision time, the moments of looking away and where the
// finger lands around its aim. Its randomness is its own stream, seeded from the run's seed,
// so the game draws what it always drew and a seed still plays one run.
class PilotLimits {
public:
    // Finger positions are in pixels of the project's reference resolution, as the profile's figures.
    PilotLimits(const PilotProfile& profile, std::uint64_t runSeed);

    // Once a frame before deciding: false while the pilot looks away.
    bool Attending();
    DelayedSight& Sight() { return sight_; }
    // Frames a panel is read before its button is pressed.
    int ReadFrames() const { return readFrames_; }

    // A switch decided now is tapped after the decision time; one decision at a time.
    void DecideSwitch();
    // True in the frame a decided switch is due, and until `Switched`.
    bool SwitchDue() const { return framesToSwitch_ == 0; }
    void Switched() { framesToSwitch_ = -1; }

    // Where the finger is meant to go, in a gap `gapWidth` pixels wide there.
    void Aim(engine::Vec2 aim, float gapWidth);
    // This frame's movement of the finger at `finger`.
    engine::Vec2 MoveFinger(engine::Vec2 finger);
    void LiftFinger() { hand_.Lift(); }

    // A corrective movement about every tenth of a second, each landing a fresh error off its aim.
    static constexpr int kFramesPerAimError = 6;

private:
    float Gaussian();

    engine::Random random_;
    DelayedSight sight_;
    PilotHand hand_;
    int switchFrames_;
    int readFrames_;
    int lapseFrames_;
    float lapseChancePerFrame_;
    float aimError_;
    int framesToSwitch_ = -1;  // none decided
    int framesLookingAway_ = 0;
    int framesToNextAimError_ = 0;
    engine::Vec2 aimOffset_ = engine::Vec2::Zero();
    engine::Vec2 aim_ = engine::Vec2::Zero();
    float gapWidth_ = 0;
    bool aiming_ = false;
};

}  // namespace game
