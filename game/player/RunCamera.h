#pragma once

#include "engine/camera/Camera.h"
#include "game/core/CameraController.h"
#include "game/core/GameApp.h"

namespace game {

// The camera of the running game scene, or none outside a run.
inline engine::Camera* RunCamera() {
    const GameApp* run = GameApp::instance.Get();
    if (!run || !run->cameraController) return nullptr;
    return run->cameraController->Camera();
}

}  // namespace game
