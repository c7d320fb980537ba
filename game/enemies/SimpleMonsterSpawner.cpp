/*
 * Has the scene's systematic spawner create the drawn enemy with the world's colour and numbers,
 * then moves it to a random point around this spawner, as its child or at the top level.
 */
#include "game/enemies/SimpleMonsterSpawner.h"

#include "engine/Engine.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/enemies/SimpleEnemy.h"
#include "game/enemies/SystematicMonsterSpawner.h"

namespace game {

void SimpleMonsterSpawner::SpawnFrom(const engine::GameObject& drawnTemplate) {
    SystematicMonsterSpawner* systematic = SystematicMonsterSpawner::Instance.Get();
    if (!systematic) {
        GetEngine().GetLog().Error("SimpleMonsterSpawner: '" + GetGameObject().GetName() +
                                   "' finds no systematic spawner in the scene to create its enemy.");
        return;
    }
    engine::Transform& spawner = GetTransform();
    // Created at the spawner's centre first; the random offset is applied below.
    SimpleEnemy* enemy = systematic->SpawnMonsterForGameWorldParams(drawnTemplate, engine::XY(spawner.Position()));
    // Null means the template gave no SimpleEnemy, so there is nothing to place.
    if (!enemy) return;
    engine::Transform& placed = enemy->GetTransform();
    if (setParent) {
        placed.SetParent(&spawner, true);
        placed.SetLocalPosition(RandomPointInRange(rangeExtent));
    } else {
        placed.SetPosition(spawner.TransformPoint(RandomPointInRange(rangeExtent)));
    }
}

void SimpleMonsterSpawner::Reflect(engine::TypeBuilder<SimpleMonsterSpawner>& type) {
    type.Name("SimpleMonsterSpawner").Base<GeneratorSpawner>();
}

}  // namespace game
