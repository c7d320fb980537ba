#pragma once

#include "engine/reflect/TypeRegistry.h"
#include "game/upgrades/WorldModifierBase.h"

#include <functional>

namespace game::test {

// A modifier whose applicability a test sets and whose applications it sees.
class ProbeModifier final : public WorldModifierBase {
public:
    bool applicable = true;
    std::function<void()> applied;

    void Apply(PlayerAirplane&, GameWorld&) const override {
        if (applied) applied();
    }
    bool IsApplicable(const PlayerAirplane&, const GameWorld&) const override { return applicable; }

    static void Reflect(engine::TypeBuilder<ProbeModifier>& type) {
        type.Name("ProbeModifier").Base<WorldModifierBase>().Catalogue("Tests/ProbeModifier");
    }
};

}  // namespace game::test
