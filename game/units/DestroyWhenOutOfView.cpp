#include "game/units/DestroyWhenOutOfView.h"

#include "engine/Engine.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/core/CameraController.h"
#include "game/core/GameApp.h"

namespace game {

// Without a run there is no view to leave, so nothing is removed.
void DestroyWhenOutOfView::OnUpdate() {
    const GameApp* app = GameApp::instance.Get();
    if (!app || !app->cameraController) return;
    if (!app->cameraController->IsInView(engine::XY(GetTransform().Position()))) GetEngine().Destroy(GetGameObject());
}

void DestroyWhenOutOfView::Reflect(engine::TypeBuilder<DestroyWhenOutOfView>& type) {
    type.Name("DestroyWhenOutOfView").Base<engine::Behaviour>();
}

}  // namespace game
