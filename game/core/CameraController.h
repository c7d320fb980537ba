#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"

namespace engine {
class Camera;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// Sits on the object of the run's orthographic camera: sizes it from the run's
// tuning and tells whether a point is on screen.
class CameraController final : public engine::Behaviour {
public:
    // Called once by the run root while it opens the run.
    void Init();

    // Edges count as inside. A flipped view (negative size) covers the same area.
    bool IsInView(engine::Vec2 point) const;

    engine::Camera* Camera() const { return camera_.Get(); }

    // True while the camera's size is positive; writing sets the size to plus or
    // minus the run's camera height, a negative size turning the view upside down.
    bool FlippingCameraView() const;
    void SetFlippingCameraView(bool upright);

    static void Reflect(engine::TypeBuilder<CameraController>& type);

private:
    engine::Ref<engine::Camera> camera_;
};

}  // namespace game
