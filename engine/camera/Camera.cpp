#include "engine/camera/Camera.h"

#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/HierarchyOrder.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/ScreenSize.h"

#include <algorithm>

namespace engine {

void Camera::SetScreenSize(Vec2 pixels) {
    if (AcceptScreenSize(*this, "Camera", pixels)) screenSize_ = pixels;
}

CameraView Camera::View() const {
    const Transform& transform = GetTransform();
    return {transform.Position(), transform.Rotation(), orthographicSize_, screenSize_};
}

CameraView Camera::DrawingView() const {
    const Transform& transform = GetTransform();
    const Vec3 position = transform.Position() + Vec3{drawingOffset_.x, drawingOffset_.y, 0};
    return {position, transform.Rotation(), orthographicSize_, screenSize_};
}

// The first enabled camera on an active object as a walk from the roots meets them, the object's
// own before its children's: of the scene's few live cameras, the earliest in that order, so that
// the front ends and the autopilot, which ask every frame, walk no object.
Camera* Camera::Main(const Scene& scene) {
    const auto live = scene.LiveComponents<Camera>();
    const auto first = std::min_element(live.begin(), live.end(), HierarchyOrder());
    return first == live.end() ? nullptr : ComponentCast<Camera>::From(**first);
}

void Camera::Reflect(TypeBuilder<Camera>& type) {
    type.Name("Camera")
        .Base<Behaviour>()
        .Field("orthographicSize", &Camera::orthographicSize_)
        .Field("backgroundColor", &Camera::backgroundColor_);
}

}  // namespace engine
