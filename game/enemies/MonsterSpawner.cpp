/*
 * StartSpawn records the spawner's placement and starts a routine that waits, then calls
 * SpawnImmediately once per repeat. That picks one pool entry or all of them and passes each
 * through SpawnColored to SpawnSingle. The enemy itself is created by the scene's
 * SystematicMonsterSpawner; this class then parents, places and, if asked, recolours it.
 */
#include "game/enemies/MonsterSpawner.h"

#include "engine/Engine.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/core/GameWorldNumerics.h"
#include "game/core/RunLookup.h"
#include "game/enemies/SimpleEnemy.h"
#include "game/enemies/SystematicMonsterSpawner.h"

namespace game {

void MonsterSpawner::StartSpawn() {
    // Taken before the delay, so that repeats can keep this place while the spawner moves. A new
    // start overwrites it for a routine still running as well.
    startTransform = GetTransform().LocalToWorld();
    GetEngine().Routines().Start(Spawn(), this);
}

engine::Routine MonsterSpawner::Spawn() {
    // Both increases count, whatever colour is spawned: a repeatCount of 1 with increases of 2 and
    // 1 becomes 4. Without numerics the count stays as set.
    if (adjustRepeatCountFromWorldNumber) {
        if (const GameWorldNumerics* numerics = RunWorldNumerics()) {
            repeatCount += numerics->blackEnemyNumIncrease + numerics->whiteEnemyNumIncrease;
        }
    }
    co_await engine::WaitSeconds{delay};
    // A count of 0 or less spawns nothing. The interval is also waited after the last spawn, which
    // only ends the routine later.
    for (int i = 0; i < repeatCount; ++i) {
        SpawnImmediately();
        co_await engine::WaitSeconds{repeatInterval};
    }
}

void MonsterSpawner::SpawnImmediately() {
    switch (spawnType) {
        case ESpawnerType::All:
            for (const auto& entry : monsterPool) SpawnColored(entry.Get());
            break;
        case ESpawnerType::RandomOne:
            // An empty pool has nothing to draw from.
            if (monsterPool.empty()) break;
            // The index needs Range to leave out its upper bound: a pool of 3 must give 0, 1 or 2.
            SpawnColored(monsterPool[static_cast<std::size_t>(
                                         GetEngine().GetRandom().Range(0, static_cast<int>(monsterPool.size())))]
                             .Get());
            break;
    }
}

// SpawnSingle returns null for an empty pool entry or when no enemy was made; the colour step is
// then skipped.
void MonsterSpawner::SpawnColored(const engine::GameObject* enemyTemplate) {
    SimpleEnemy* enemy = SpawnSingle(enemyTemplate);
    if (enemy && overrideColor) enemy->SwitchColor(color);
}

SimpleEnemy* MonsterSpawner::SpawnSingle(const engine::GameObject* enemyTemplate) {
    if (!enemyTemplate) return nullptr;
    SystematicMonsterSpawner* systematic = SystematicMonsterSpawner::Instance.Get();
    if (!systematic) {
        GetEngine().GetLog().Error("MonsterSpawner: '" + GetGameObject().GetName() +
                                   "' finds no systematic spawner in the scene to create its enemies.");
        return nullptr;
    }
    // Read before the enemy exists: the spawner may have scrolled on since it was started.
    const engine::Mat4 placement = useStartPositionForRepeatedSpawn ? startTransform : GetTransform().LocalToWorld();
    SimpleEnemy* enemy = overrideSpeed
                             ? systematic->SpawnMonsterForGameWorldParamsOverrideSpeed(
                                   *enemyTemplate, {0, 0}, horizontalSpeedCurve, verticalSpeedCurve, speedFactor)
                             : systematic->SpawnMonsterForGameWorldParams(*enemyTemplate, {0, 0});
    if (!enemy) return nullptr;
    // Parenting comes before placing, so the position set below is the final one.
    if (setParent) enemy->GetTransform().SetParent(&GetTransform(), true);
    // The offset is in local units and goes through the placement matrix, so the spawner's
    // rotation and scale apply: at scale 2, an offset of 1 lands 2 world units away.
    const engine::Vec3 offset = RandomPointInRange(rangeExtent);
    enemy->GetTransform().SetPosition(engine::MultiplyPoint(placement, offset));
    return enemy;
}

void MonsterSpawner::Reflect(engine::TypeBuilder<MonsterSpawner>& type) {
    type.Name("MonsterSpawner")
        .Base<Spawner>()
        .Field("delay", &MonsterSpawner::delay)
        .Field("spawnType", &MonsterSpawner::spawnType)
        .Field("monsterPool", &MonsterSpawner::monsterPool)
        .Field("rangeExtent", &MonsterSpawner::rangeExtent)
        .Field("setParent", &MonsterSpawner::setParent)
        .Field("overrideSpeed", &MonsterSpawner::overrideSpeed)
        .Field("horizontalSpeedCurve", &MonsterSpawner::horizontalSpeedCurve)
        .Field("verticalSpeedCurve", &MonsterSpawner::verticalSpeedCurve)
        .Field("speedFactor", &MonsterSpawner::speedFactor)
        .Field("overrideColor", &MonsterSpawner::overrideColor)
        .Field("color", &MonsterSpawner::color)
        .Field("repeatCount", &MonsterSpawner::repeatCount)
        .Field("repeatInterval", &MonsterSpawner::repeatInterval)
        .Field("adjustRepeatCountFromWorldNumber", &MonsterSpawner::adjustRepeatCountFromWorldNumber)
        .Field("useStartPositionForRepeatedSpawn", &MonsterSpawner::useStartPositionForRepeatedSpawn);
}

}  // namespace game
