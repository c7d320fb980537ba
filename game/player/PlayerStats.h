#pragma once

namespace game {

// The numbers of one run. The ship owns it, so every run starts from zero.
class PlayerStats {
public:
    // World units scrolled in this run; the world adds its scroll step every frame.
    float TraveledDistance() const { return traveledDistance_; }
    void SetTraveledDistance(float distance) { traveledDistance_ = distance; }

private:
    float traveledDistance_ = 0;
};

}  // namespace game
