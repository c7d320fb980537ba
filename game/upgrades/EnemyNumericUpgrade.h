#pragma once

#include "engine/reflect/TypeRegistry.h"
#include "game/core/EHitType.h"
#include "game/core/GameSettings.h"
#include "game/core/GameWorld.h"
#include "game/core/GameWorldNumerics.h"
#include "game/core/RunLookup.h"
#include "game/upgrades/WorldModifierBase.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <vector>

namespace game {

// Raises one number of the world's enemy numerics for white enemies, black enemies
// or both, kept between 0 and a cap from the tuning. Applicable while applying
// would change an enabled colour's number. `Value` is the number's own type.
template <class Value>
class EnemyNumericUpgrade : public WorldModifierBase {
public:
    bool upgradeWhite = true;
    bool upgradeBlack = true;

    void Apply(PlayerAirplane& /*airplane*/, GameWorld& world) const override {
        const Value cap = Cap(RunSettingsOrDefaults());
        for (const EHitType colour : EnabledColours()) {
            Value& target = world.WorldNumerics().*Target(colour);
            target = Raised(target, cap);
        }
    }

    bool IsApplicable(const PlayerAirplane& /*airplane*/, const GameWorld& world) const override {
        const Value cap = Cap(RunSettingsOrDefaults());
        // std::any_of rather than the ranges form, which the browser build's library lacks.
        const std::vector<EHitType> colours = EnabledColours();
        return std::any_of(colours.begin(), colours.end(), [&](EHitType colour) {
            const Value target = world.WorldNumerics().*Target(colour);
            return Differs(Raised(target, cap), target);
        });
    }

protected:
    virtual Value Amount() const = 0;
    virtual Value Cap(const GameSettings& settings) const = 0;
    // The number of that colour's enemies that this kind raises.
    virtual Value GameWorldNumerics::*Target(EHitType colour) const = 0;

    template <class Kind>
    static void ReflectColours(engine::TypeBuilder<Kind>& type) {
        type.Field("upgradeWhite", static_cast<bool Kind::*>(&Kind::upgradeWhite))
            .Field("upgradeBlack", static_cast<bool Kind::*>(&Kind::upgradeBlack));
    }

private:
    std::vector<EHitType> EnabledColours() const {
        std::vector<EHitType> colours;
        if (upgradeWhite) colours.push_back(EHitType::White);
        if (upgradeBlack) colours.push_back(EHitType::Black);
        return colours;
    }
    // A cap below 0 keeps the number at 0.
    Value Raised(Value target, Value cap) const {
        return std::clamp(target + Amount(), Value{0}, std::max(cap, Value{0}));
    }
    static bool Differs(Value a, Value b) {
        if constexpr (std::is_floating_point_v<Value>) {
            return std::fabs(a - b) > Value(0.000001);
        } else {
            return a != b;
        }
    }
};

}  // namespace game
