#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vec2.h"

#include <utility>
#include <vector>

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

class SimpleEnemy;
class UnitBase;

// The scene's one source of enemies outside the sections' own spawners: on two
// random timers it creates single enemies and whole spawner groups above the
// camera's view. It also holds the operations through which every enemy of the
// run is created with the world's parameters: activated, its colour drawn from
// the world numerics, and given that colour's numbers.
class SystematicMonsterSpawner final : public engine::Behaviour {
public:
    // Set when the component is created and never cleared: the next game scene's
    // spawner replaces it. One per thread, like the engine that runs it.
    inline static thread_local engine::Ref<SystematicMonsterSpawner> Instance;

    std::vector<engine::Ref<engine::GameObject>> EnemySpawnerPool;  // spawner-group templates
    std::vector<engine::AnimationCurve> EnemyMoveCurvePool;         // horizontal speed curves
    std::vector<engine::AnimationCurve> EnemyVerticalCurvePool;
    engine::Ref<engine::GameObject> Enemy;  // template of the random single enemies
    // Mean rates: the time between two spawns of a kind is [1, 2] / rate seconds;
    // a rate of 0 never spawns.
    float randomSingleEnemyRate = 0.05f;
    float randomSpawnerSpawnRate = 0.05f;
    float currentTime = 0;  // seconds to the next single enemy, counted in fixed steps
    float randomTime = 5;   // seconds to the next spawner group, counted in frames

    void SpawnSpawner();
    void SpawnMonsters(int num);
    void SpawnRandomMonster();
    // (horizontal, vertical), each drawn from its own pool, horizontal first; an
    // empty pool gives a curve that stands still.
    std::pair<engine::AnimationCurve, engine::AnimationCurve> GetRandomCurves();

    SimpleEnemy* SpawnMonsterForGameWorldParams(const engine::GameObject& enemyTemplate, engine::Vec2 position);
    SimpleEnemy* SpawnMonsterForGameWorldParamsOverrideSpeed(const engine::GameObject& enemyTemplate,
                                                             engine::Vec2 position,
                                                             const engine::AnimationCurve& horizontalCurve,
                                                             const engine::AnimationCurve& verticalCurve,
                                                             engine::Vec2 speedScale);
    // None, leaving nothing behind, when the template has no unit.
    static SimpleEnemy* SpawnMonsterOverrideSpeed(const engine::GameObject& enemyTemplate, engine::Vec2 position,
                                                  const engine::AnimationCurve& horizontalCurve,
                                                  const engine::AnimationCurve& verticalCurve, engine::Vec2 speedScale);

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;

    static void Reflect(engine::TypeBuilder<SystematicMonsterSpawner>& type);

private:
    static constexpr float kSingleEnemyHalfWidth = 2.5f;
    static constexpr float kSingleEnemyAboveCamera = 7;
    static constexpr float kSpawnerGroupHalfWidth = 2;
    static constexpr float kSpawnerGroupAboveCamera = 8;

    static SimpleEnemy* SpawnMonster(const engine::GameObject& enemyTemplate, engine::Vec2 position);
    // The created unit, placed and activated; none when the template has no unit.
    static UnitBase* SpawnActivatedUnit(const engine::GameObject& enemyTemplate, engine::Vec2 position);
    SimpleEnemy* WithWorldParams(SimpleEnemy* enemy);
    float NextInterval(float rate);
    float CameraY();

    bool timersStarted_ = false;
};

}  // namespace game
