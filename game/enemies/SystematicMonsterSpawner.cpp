/*
 * Two independent countdowns, one run down by frame time and one by fixed steps, create spawner
 * groups and single enemies above the camera. A random single enemy goes through a chain: its
 * template is instantiated, placed and activated, its speed curves and scale are overwritten, and
 * the world numerics then give it a colour and numbers. Intervals, positions, curves and colours
 * are drawn from the engine's one random generator, so adding or reordering a draw changes the
 * results after it. A missing template or run world is logged, and the countdowns go on.
 */
#include "game/enemies/SystematicMonsterSpawner.h"

#include "engine/Engine.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/core/GameWorldNumerics.h"
#include "game/core/RunLookup.h"
#include "game/enemies/SimpleEnemy.h"
#include "game/units/UnitBase.h"

#include <limits>
#include <span>

namespace game {

namespace {

// Callers name T themselves, because it cannot be deduced from a vector. The result points into
// the pool, so it holds only while the pool is unchanged.
template <class T>
const T* RandomEntry(engine::Random& random, std::span<const T> pool) {
    // An empty pool returns before the draw and so uses up no random number.
    if (pool.empty()) return nullptr;
    // Passing the size relies on the integer Range leaving out its upper bound: a pool of 3 gives
    // index 0, 1 or 2.
    return &pool[static_cast<std::size_t>(random.Range(0, static_cast<int>(pool.size())))];
}

}  // namespace

void SystematicMonsterSpawner::OnCreate() { Instance = this; }

void SystematicMonsterSpawner::OnEnable() {
    // Enabling the component again keeps the time already counted down instead of drawing new
    // intervals. The first enabling replaces the initial values of both countdowns.
    if (timersStarted_) return;
    timersStarted_ = true;
    randomTime = NextInterval(randomSpawnerSpawnRate);
    currentTime = NextInterval(randomSingleEnemyRate);
}

void SystematicMonsterSpawner::OnUpdate() {
    randomTime -= static_cast<float>(GetEngine().GetTime().DeltaTime());
    if (randomTime >= 0) return;
    SpawnSpawner();
    // Set afresh, so the overshoot below 0 is dropped and a long frame creates one group at most.
    randomTime = NextInterval(randomSpawnerSpawnRate);
}

void SystematicMonsterSpawner::OnFixedUpdate() {
    currentTime -= static_cast<float>(GetEngine().GetTime().FixedDeltaTime());
    if (currentTime >= 0) return;
    SpawnRandomMonster();
    // The rate is read only when an interval is drawn, so a changed rate takes effect after the
    // next spawn.
    currentTime = NextInterval(randomSingleEnemyRate);
}

// The draw is made even for a rate of 0, so that switching a kind off leaves the
// other kind's random sequence as it was.
float SystematicMonsterSpawner::NextInterval(float rate) {
    const float draw = GetEngine().GetRandom().Range(1.0f, 2.0f);
    // At a rate of 0.05 the draw of 1 to 2 becomes 20 to 40 seconds. Infinity stays infinity
    // whatever is subtracted, so the countdown never falls below 0; a negative rate is treated
    // like 0.
    return rate > 0 ? draw / rate : std::numeric_limits<float>::infinity();
}

float SystematicMonsterSpawner::CameraY() {
    // Asked for at each spawn, so the spawn height follows a moving camera.
    if (const auto camera = RunCameraPosition()) return camera->y;
    GetEngine().GetLog().Error(
        "SystematicMonsterSpawner: there is no run camera, so spawns are placed as if it stood at y 0.");
    return 0;
}

// Spawner groups stay at the top level: they must not scroll with the level.
void SystematicMonsterSpawner::SpawnSpawner() {
    const auto* group = RandomEntry<engine::Ref<engine::GameObject>>(GetEngine().GetRandom(), EnemySpawnerPool);
    // Covers both an empty pool and a drawn entry whose reference is unset. The caller's countdown
    // restarts either way, so the next try comes one interval later.
    if (!group || !*group) {
        GetEngine().GetLog().Error("SystematicMonsterSpawner: the spawner-group pool has no template to draw.");
        return;
    }
    engine::GameObject& spawned = GetEngine().Instantiate(**group);
    // The range is centred on world x 0, not on the camera. With the camera at y 10 the group
    // stands at y 18, its x between -2 and 2.
    const float x = GetEngine().GetRandom().Range(-kSpawnerGroupHalfWidth, kSpawnerGroupHalfWidth);
    spawned.GetTransform().SetPosition({x, CameraY() + kSpawnerGroupAboveCamera, 0});
}

void SystematicMonsterSpawner::SpawnMonsters(int num) {
    // Each enemy makes its own draws of position, curves and colour; a count of 0 or less creates
    // none.
    for (int i = 0; i < num; ++i) SpawnRandomMonster();
}

void SystematicMonsterSpawner::SpawnRandomMonster() {
    // Checked before the draws, so an unset template leaves the random sequence untouched.
    if (!Enemy) {
        GetEngine().GetLog().Error("SystematicMonsterSpawner: 'Enemy' is not set, so no single enemy is spawned.");
        return;
    }
    const float x = GetEngine().GetRandom().Range(-kSingleEnemyHalfWidth, kSingleEnemyHalfWidth);
    const float y = CameraY() + kSingleEnemyAboveCamera;
    const auto [horizontal, vertical] = GetRandomCurves();
    SpawnMonsterForGameWorldParamsOverrideSpeed(*Enemy, {x, y}, horizontal, vertical, engine::Vec2::One());
}

std::pair<engine::AnimationCurve, engine::AnimationCurve> SystematicMonsterSpawner::GetRandomCurves() {
    engine::Random& random = GetEngine().GetRandom();
    const engine::AnimationCurve* horizontal = RandomEntry<engine::AnimationCurve>(random, EnemyMoveCurvePool);
    const engine::AnimationCurve* vertical = RandomEntry<engine::AnimationCurve>(random, EnemyVerticalCurvePool);
    return {horizontal ? *horizontal : engine::AnimationCurve{}, vertical ? *vertical : engine::AnimationCurve{}};
}

SimpleEnemy* SystematicMonsterSpawner::SpawnMonsterForGameWorldParams(const engine::GameObject& enemyTemplate,
                                                                      engine::Vec2 position) {
    // The unit keeps the speed curves and scale of its template here.
    return WithWorldParams(SpawnMonster(enemyTemplate, position));
}

SimpleEnemy* SystematicMonsterSpawner::SpawnMonsterForGameWorldParamsOverrideSpeed(
    const engine::GameObject& enemyTemplate, engine::Vec2 position, const engine::AnimationCurve& horizontalCurve,
    const engine::AnimationCurve& verticalCurve, engine::Vec2 speedScale) {
    return WithWorldParams(
        SpawnMonsterOverrideSpeed(enemyTemplate, position, horizontalCurve, verticalCurve, speedScale));
}

// The colour comes first: the numbers given next are those of that colour.
SimpleEnemy* SystematicMonsterSpawner::WithWorldParams(SimpleEnemy* enemy) {
    // None comes in when the template has no unit, or has a unit without a SimpleEnemy.
    if (!enemy) return nullptr;
    GameWorldNumerics* numerics = RunWorldNumerics();
    if (!numerics) {
        GetEngine().GetLog().Error("SystematicMonsterSpawner: there is no run world, so '" +
                                   enemy->GetGameObject().GetName() + "' keeps its template's colour and numbers.");
        // The enemy is already placed and activated, so it is still handed back.
        return enemy;
    }
    enemy->SwitchColor(numerics->RandomColor(GetEngine().GetRandom()));
    numerics->SetEnemyStats(*enemy);
    return enemy;
}

SimpleEnemy* SystematicMonsterSpawner::SpawnMonsterOverrideSpeed(const engine::GameObject& enemyTemplate,
                                                                 engine::Vec2 position,
                                                                 const engine::AnimationCurve& horizontalCurve,
                                                                 const engine::AnimationCurve& verticalCurve,
                                                                 engine::Vec2 speedScale) {
    UnitBase* unit = SpawnActivatedUnit(enemyTemplate, position);
    // Past this check the object stays in the scene: a unit without a SimpleEnemy gets the curves
    // and scale too, though the result is none.
    if (!unit) return nullptr;
    unit->HorizonSpeedCurve = horizontalCurve;
    unit->VerticalSpeedCurve = verticalCurve;
    unit->UnitMoveSpeedScale = speedScale;
    return unit->GetComponent<SimpleEnemy>();
}

SimpleEnemy* SystematicMonsterSpawner::SpawnMonster(const engine::GameObject& enemyTemplate, engine::Vec2 position) {
    UnitBase* unit = SpawnActivatedUnit(enemyTemplate, position);
    return unit ? unit->GetComponent<SimpleEnemy>() : nullptr;
}

UnitBase* SystematicMonsterSpawner::SpawnActivatedUnit(const engine::GameObject& enemyTemplate, engine::Vec2 position) {
    // A static method has no component to ask, so the engine comes from the template.
    engine::Engine& engine = enemyTemplate.GetEngine();
    engine::GameObject& spawned = engine.Instantiate(enemyTemplate);
    auto* unit = spawned.GetComponent<UnitBase>();
    if (!unit) {
        // The copy has to exist before its unit can be looked up, so a useless one is removed
        // again.
        engine.Destroy(spawned);
        return nullptr;
    }
    spawned.GetTransform().SetPosition(engine::ToVec3(position));
    unit->bIsActivated = true;
    return unit;
}

void SystematicMonsterSpawner::Reflect(engine::TypeBuilder<SystematicMonsterSpawner>& type) {
    // The countdowns and the started flag are not registered; OnEnable sets them up at run time.
    type.Name("SystematicMonsterSpawner")
        .Base<engine::Behaviour>()
        .Field("EnemySpawnerPool", &SystematicMonsterSpawner::EnemySpawnerPool)
        .Field("EnemyMoveCurvePool", &SystematicMonsterSpawner::EnemyMoveCurvePool)
        .Field("EnemyVerticalCurvePool", &SystematicMonsterSpawner::EnemyVerticalCurvePool)
        .Field("Enemy", &SystematicMonsterSpawner::Enemy)
        .Field("randomSingleEnemyRate", &SystematicMonsterSpawner::randomSingleEnemyRate)
        .Field("randomSpawnerSpawnRate", &SystematicMonsterSpawner::randomSpawnerSpawnRate)
        .Operation("SpawnSpawner", &SystematicMonsterSpawner::SpawnSpawner)
        .Operation("SpawnMonsters", &SystematicMonsterSpawner::SpawnMonsters)
        .Operation("SpawnRandomMonster", &SystematicMonsterSpawner::SpawnRandomMonster);
}

}  // namespace game
