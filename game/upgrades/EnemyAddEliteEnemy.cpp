/*
 * Unlocks an enemy template by writing to a generator that the world owns; the modifier itself
 * stays unchanged, as the record of what is unlocked lives in that generator.
 */
#include "game/upgrades/EnemyAddEliteEnemy.h"

#include "engine/core/AssetValidation.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/core/GameWorld.h"
#include "game/core/OptionalPrefabGenerator.h"

namespace game {

void EnemyAddEliteEnemy::Apply(PlayerAirplane& /*airplane*/, GameWorld& world) const {
    OptionalPrefabGenerator* elites = world.EliteEnemyGenerator();
    // Does not ask whether the template is already there; a caller that skips IsApplicable hands
    // it over again.
    if (elites && prefab) elites->AddPrefab(prefab);
}

bool EnemyAddEliteEnemy::IsApplicable(const PlayerAirplane& /*airplane*/, const GameWorld& world) const {
    const OptionalPrefabGenerator* elites = world.EliteEnemyGenerator();
    // The two presence tests come first, since the last one reads through the generator pointer.
    return elites && prefab && !elites->IsPrefabAvailable(prefab);
}

void EnemyAddEliteEnemy::OnValidate(engine::AssetValidation& validation) {
    if (!prefab) validation.Warn("/prefab", "expected an enemy template, found none");
}

void EnemyAddEliteEnemy::Reflect(engine::TypeBuilder<EnemyAddEliteEnemy>& type) {
    type.Name("EnemyAddEliteEnemy")
        .Base<WorldModifierBase>()
        .Catalogue("Velmora/WorldModifier/EnemyUpgrade/EnemyAddEliteEnemy")
        .Field("prefab", &EnemyAddEliteEnemy::prefab);
}

}  // namespace game
