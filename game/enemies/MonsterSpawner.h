#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Mat4.h"
#include "game/core/EHitType.h"
#include "game/enemies/ESpawnerType.h"
#include "game/enemies/Spawner.h"

#include <vector>

namespace game {

class SimpleEnemy;

// The main enemy spawner of the sections: after a delay it spawns one random
// entry of its pool, or every entry, a number of times at an interval. The
// number of times can grow with the world's enemy number increases.
class MonsterSpawner final : public Spawner {
public:
    float delay = 0;  // seconds before the first spawn
    ESpawnerType spawnType = ESpawnerType::RandomOne;
    std::vector<engine::Ref<engine::GameObject>> monsterPool;  // templates carrying a unit and a SimpleEnemy
    engine::Vec2 rangeExtent;  // half-size of the spawn rectangle, in the spawner's local units
    bool setParent = false;    // the enemies then travel with the section
    bool overrideSpeed = false;
    engine::AnimationCurve horizontalSpeedCurve;
    engine::AnimationCurve verticalSpeedCurve;
    engine::Vec2 speedFactor;
    // The colour is overridden after the enemy took the numbers of the colour drawn for it.
    bool overrideColor = false;
    EHitType color = EHitType::White;
    int repeatCount = 1;
    float repeatInterval = 0;  // seconds after each spawn
    // Added to `repeatCount` itself at every start, so a second start adds again.
    bool adjustRepeatCountFromWorldNumber = false;
    bool useStartPositionForRepeatedSpawn = true;

    void StartSpawn() override;

    static void Reflect(engine::TypeBuilder<MonsterSpawner>& type);

private:
    engine::Routine Spawn();
    void SpawnImmediately();
    SimpleEnemy* SpawnSingle(const engine::GameObject* enemyTemplate);
    void SpawnColored(const engine::GameObject* enemyTemplate);

    engine::Mat4 startTransform;  // the placement when the spawner was last started
};

}  // namespace game
