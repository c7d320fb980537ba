/*
 * Adds up shootRate times the frame time and fires each set spawner once when the sum reaches 1.
 */
#include "game/enemies/AutoBulletShoot.h"

#include "engine/Engine.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/player/BulletSpawner.h"

namespace game {

// What a frame gathers beyond one volley is dropped, not carried over.
void AutoBulletShoot::OnUpdate() {
    // With shootRate 2 and frames of 0.3 s, timer goes 0.6, 1.2 and back to 0, so a volley leaves
    // every 0.6 s.
    timer += shootRate * static_cast<float>(GetEngine().GetTime().DeltaTime());
    if (timer < 1) return;
    for (const auto& spawner : spawners) {
        if (spawner) spawner->SpawnBullet();
    }
    timer = 0;
}

void AutoBulletShoot::Reflect(engine::TypeBuilder<AutoBulletShoot>& type) {
    type.Name("AutoBulletShoot")
        .Base<engine::Behaviour>()
        .Field("shootRate", &AutoBulletShoot::shootRate)
        .Field("spawners", &AutoBulletShoot::spawners)
        .Field("timer", &AutoBulletShoot::timer);
}

}  // namespace game
