#pragma once

#include "engine/math/Vec2.h"
#include "game/autopilot/Surroundings.h"

#include <cstddef>
#include <vector>

namespace game {

// What a person has in mind of the screen: what it showed a reaction time ago, with the ship
// where the finger has taken it since (a person feels their own hand without delay). Only
// what lay inside the view was seen. Positions are kept relative to the view, as the eye sees
// them, and recalled in the view of now.
class DelayedSight {
public:
    explicit DelayedSight(int delayFrames);

    // This frame's survey, taken with the view centred on `viewCentre`, `viewHalfSize` across.
    void Remember(const Surroundings& seen, engine::Vec2 viewCentre, engine::Vec2 viewHalfSize);
    // The world units the ship was steered this frame, after the survey.
    void Steered(engine::Vec2 move);
    // The frame seen the delay ago (the first one until then), placed in the view centred on `viewCentre`.
    const Surroundings& Recall(engine::Vec2 viewCentre);

private:
    struct Frame {
        Surroundings seen;  // relative to the view's centre
        engine::Vec2 steered;
    };

    std::vector<Frame> frames_;  // a ring of the last delay + 1 frames
    std::size_t newest_ = 0;
    std::size_t remembered_ = 0;
    Surroundings recalled_;
};

}  // namespace game
