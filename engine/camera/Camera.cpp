#include "engine/camera/Camera.h"

#include "engine/core/Scene.h"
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

Camera* Camera::Main(const Scene& scene) {
    for (const GameObject* root : scene.Roots()) {
        for (Camera* camera : root->GetComponentsInChildren<Camera>()) {
            if (camera->IsEnabled()) return camera;
        }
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
