/*
 * Picks which listed boss to wake from the number of bosses the player has destroyed so far,
 * counting zero when there are no stats.
 */
#include "game/bosses/BossRotation.h"

#include "engine/Engine.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/core/RunLookup.h"
#include "game/player/PlayerStats.h"

namespace game {

void BossRotation::ActivateNext() {
    if (bosses.empty()) {
        GetEngine().GetLog().Error("BossRotation: '" + GetGameObject().GetName() + "' lists no bosses to activate.");
        return;
    }
    const PlayerStats* stats = RunPlayerStats();
    const int destroyed = stats ? stats->DestroyedBosses() : 0;
    // With three bosses and four destroyed, 4 % 3 wakes index 1. The empty check above keeps the
    // divisor from being zero.
    const auto turn = static_cast<std::size_t>(destroyed) % bosses.size();
    if (engine::GameObject* boss = bosses[turn].Get()) boss->SetActive(true);
}

void BossRotation::Reflect(engine::TypeBuilder<BossRotation>& type) {
    type.Name("BossRotation")
        .Base<engine::Behaviour>()
        .Field("bosses", &BossRotation::bosses)
        .Operation("ActivateNext", &BossRotation::ActivateNext);
}

}  // namespace game
