#include "game/units/AutoDestroyTimer.h"

#include "engine/Engine.h"
#include "engine/reflect/TypeRegistry.h"

namespace game {

// Scaled frame time, so the count stands still while the world is paused.
void AutoDestroyTimer::OnUpdate() {
    timer += static_cast<float>(GetEngine().GetTime().DeltaTime());
    if (lifeTime <= timer) GetEngine().Destroy(GetGameObject());
}

void AutoDestroyTimer::Reflect(engine::TypeBuilder<AutoDestroyTimer>& type) {
    type.Name("AutoDestroyTimer").Base<engine::Behaviour>().Field("lifeTime", &AutoDestroyTimer::lifeTime);
}

}  // namespace game
