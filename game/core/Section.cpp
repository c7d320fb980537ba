/*
 * Reports the section to the run's world when its trigger is entered, and takes its size from its
 * collider.
 */
#include "game/core/Section.h"

#include "engine/physics/BoxCollider.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/core/GameWorld.h"
#include "game/core/RunLookup.h"

namespace game {

engine::Vec2 Section::GetSize() const { return collider ? collider->Size() : engine::Vec2{}; }

// Without a world the entry is dropped, not kept for later.
void Section::OnEnteredTrigger() {
    if (GameWorld* world = RunWorld()) world->EnterNewSection(*this);
}

void Section::Reflect(engine::TypeBuilder<Section>& type) {
    type.Name("Section")
        .Base<LoadingTrigger>()
        .Field("collider", &Section::collider)
        .Field("overrideMoveSpeed", &Section::overrideMoveSpeed)
        .Field("speed", &Section::speed)
        .Operation("OnExit", &Section::OnExit);
}

}  // namespace game
