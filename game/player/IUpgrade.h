#pragma once

namespace game {

class GameWorld;
class PlayerAirplane;

// What a resolved level turns into: a change to the run's ship and world. The cards
// (`UpgradeObject`) are the upgrades; the ship's stats take one for each level.
class IUpgrade {
public:
    virtual void Apply(PlayerAirplane& airplane, GameWorld& world) const = 0;

protected:
    ~IUpgrade() = default;
};

}  // namespace game
