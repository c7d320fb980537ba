#pragma once

#include "engine/math/Vec2.h"

namespace game {

// A finger dragging on the screen with a person's limits: a top speed, an acceleration that
// also brakes it so that it stops on its aim, and no faster than Fitts's law allows, so that
// a farther aim or a narrower gap takes longer to reach. Distances are screen pixels; a limit
// of 0 bounds nothing.
class PilotHand {
public:
    struct Limits {
        float speed = 0;         // pixels a second
        float acceleration = 0;  // pixels a second squared
        float fittsIntercept = 0;
        float fittsSlope = 0;  // seconds per bit
    };

    explicit PilotHand(const Limits& limits) : limits_(limits) {}

    // This frame's movement of the finger at `finger` toward `aim`, in a gap `gapWidth` wide there.
    engine::Vec2 Step(engine::Vec2 finger, engine::Vec2 aim, float gapWidth, float seconds);
    // The finger is lifted: it starts the next drag from rest.
    void Lift() { velocity_ = engine::Vec2::Zero(); }
    // Seconds Fitts's law gives to reach a gap `width` wide `distance` away.
    float MovementTime(float distance, float width) const;

private:
    float TopSpeedToward(float distance, float gapWidth) const;

    Limits limits_;
    engine::Vec2 velocity_ = engine::Vec2::Zero();  // pixels a second
};

}  // namespace game
