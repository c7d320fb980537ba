/*
 * Ties the orthographic size of a camera to the run's settings and derives the visible rectangle
 * from it. Init must come first, since it looks up the camera that the other methods share; until
 * then no point is in view and flipping does nothing. The sign of the size is the only record of
 * whether the view is flipped.
 */
#include "game/core/CameraController.h"

#include "engine/Engine.h"
#include "engine/camera/Camera.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/core/GameSettings.h"
#include "game/core/RunLookup.h"

#include <cmath>

namespace game {

namespace {

float RunCameraHeight(const engine::Component& asker) {
    if (const GameSettings* settings = RunSettings()) return settings->cameraHeight;
    asker.GetEngine().GetLog().Error("CameraController: no run root with settings to take the camera height from.");
    // Callers go on with a height of zero, which shrinks the view to the camera's centre point.
    return 0;
}

}  // namespace

void CameraController::Init() {
    camera_ = GetComponent<engine::Camera>();
    if (!camera_) {
        GetEngine().GetLog().Error("CameraController: its object '" + GetGameObject().GetName() +
                                   "' carries no Camera.");
        return;
    }
    camera_->SetOrthographicSize(RunCameraHeight(*this));
}

bool CameraController::IsInView(engine::Vec2 point) const {
    const engine::Camera* camera = camera_.Get();
    if (!camera) return false;
    // A size of -5 at an aspect of 0.5 gives half extents of 5 and 2.5; without fabs the negative
    // size would swap the bounds and no point would pass.
    const float halfHeight = std::fabs(camera->OrthographicSize());
    const float halfWidth = std::fabs(halfHeight * camera->Aspect());
    const engine::Vec3 centre = camera->GetTransform().Position();
    return centre.x - halfWidth <= point.x && point.x <= centre.x + halfWidth && centre.y - halfHeight <= point.y &&
           point.y <= centre.y + halfHeight;
}

// A missing camera or a size of zero also reads as false.
bool CameraController::FlippingCameraView() const { return camera_ && camera_->OrthographicSize() > 0; }

void CameraController::SetFlippingCameraView(bool upright) {
    if (!camera_) return;
    camera_->SetOrthographicSize((upright ? 1.0f : -1.0f) * RunCameraHeight(*this));
}

void CameraController::Reflect(engine::TypeBuilder<CameraController>& type) {
    type.Name("CameraController")
        .Base<engine::Behaviour>()
        .Property("Camera", [](const CameraController& self) { return engine::Ref<engine::Camera>(self.Camera()); })
        .Property(
            "flippingCameraView", [](const CameraController& self) { return self.FlippingCameraView(); },
            [](CameraController& self, bool upright) { self.SetFlippingCameraView(upright); });
}

}  // namespace game
