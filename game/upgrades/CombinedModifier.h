#pragma once

#include "game/upgrades/WorldModifierBase.h"

#include <memory>
#include <vector>

namespace game {

// Several modifiers inside one asset, applied in list order.
class CombinedModifier final : public WorldModifierBase {
public:
    // True: applicable while every part is (an empty list is). False: while any part
    // is (an empty list is not).
    bool needToBeAllApplicable = false;
    std::vector<std::shared_ptr<WorldModifierBase>> modifiers;

    void Apply(PlayerAirplane& airplane, GameWorld& world) const override;
    bool IsApplicable(const PlayerAirplane& airplane, const GameWorld& world) const override;

    // An absent part is reported; it is passed over.
    void OnValidate(engine::AssetValidation& validation) override;

    static void Reflect(engine::TypeBuilder<CombinedModifier>& type);
};

}  // namespace game
