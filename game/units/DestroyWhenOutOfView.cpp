#include "game/units/DestroyWhenOutOfView.h"

#include "engine/Engine.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/core/CameraController.h"
#include "game/core/RunLookup.h"

namespace game {

// Without a run there is no view to leave, so nothing is removed.
void DestroyWhenOutOfView::OnUpdate() {
    const CameraController* camera = RunCameraController();
    if (!camera) return;
    if (!camera->IsInView(engine::XY(GetTransform().Position()))) GetEngine().Destroy(GetGameObject());
}

void DestroyWhenOutOfView::Reflect(engine::TypeBuilder<DestroyWhenOutOfView>& type) {
    type.Name("DestroyWhenOutOfView").Base<engine::Behaviour>();
}

}  // namespace game
