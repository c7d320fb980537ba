#include "engine/camera/Camera.h"

#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/ScreenSize.h"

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

namespace {

// The first enabled camera under an active object, as a walk meets them: the object's own
// before its children's. Front ends and the autopilot ask every frame, so it stops there.
Camera* FirstEnabledUnder(const GameObject& object) {
    if (!object.IsActiveInHierarchy()) return nullptr;
    for (const auto& component : object.Components()) {
        Camera* camera = ComponentCast<Camera>::From(*component);
        if (camera && camera->IsEnabled()) return camera;
    }
    for (const Transform* child : object.GetTransform().Children()) {
        if (Camera* camera = FirstEnabledUnder(child->GetGameObject())) return camera;
    }
    return nullptr;
}

}  // namespace

Camera* Camera::Main(const Scene& scene) {
    for (const GameObject* root : scene.Roots()) {
        if (Camera* camera = FirstEnabledUnder(*root)) return camera;
    }
    return nullptr;
}

void Camera::Reflect(TypeBuilder<Camera>& type) {
    type.Name("Camera")
        .Base<Behaviour>()
        .Field("orthographicSize", &Camera::orthographicSize_)
        .Field("backgroundColor", &Camera::backgroundColor_);
}

}  // namespace engine
