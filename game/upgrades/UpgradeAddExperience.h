#pragma once

#include "game/upgrades/WorldModifierBase.h"

namespace game {

// Experience: a fixed amount plus a share of the current level's threshold,
// truncated towards zero. Always applicable.
class UpgradeAddExperience final : public WorldModifierBase {
public:
    int fixedExperienceToAdd = 0;
    float nextLevelPercentageToAdd = 0;  // share of the current level's threshold

    void Apply(PlayerAirplane& airplane, GameWorld& world) const override;
    bool IsApplicable(const PlayerAirplane& airplane, const GameWorld& world) const override;

    static void Reflect(engine::TypeBuilder<UpgradeAddExperience>& type);
};

}  // namespace game
