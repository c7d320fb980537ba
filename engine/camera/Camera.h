#pragma once

#include "engine/camera/CameraView.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {

class Scene;

// An orthographic camera looking down the z axis from its object's position.
// The engine does not know the device's screen: the front end gives every camera
// its screen size (1080x1920 portrait until it does).
class Camera final : public Behaviour {
public:
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    Color BackgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color color) { backgroundColor_ = color; }

    Vec2 ScreenSize() const { return screenSize_; }
    // A size without area is refused with an error in the log.
    void SetScreenSize(Vec2 pixels);
    float Aspect() const { return screenSize_.x / screenSize_.y; }

    CameraView View() const;
    // The view pictures are drawn with: View moved by the drawing offset (a shake, say), which
    // nothing of the game reads, so drawing effects never change play.
    CameraView DrawingView() const;
    Vec2 DrawingOffset() const { return drawingOffset_; }
    void SetDrawingOffset(Vec2 offset) { drawingOffset_ = offset; }
    Vec3 ScreenToWorld(Vec2 screenPixels) const { return View().ScreenToWorld(screenPixels); }
    Vec2 WorldToScreen(Vec3 worldPoint) const { return View().WorldToScreen(worldPoint); }

    // The first active and enabled camera of the scene in hierarchy order (roots in
    // creation order, each depth first), or null.
    static Camera* Main(const Scene& scene);

    static void Reflect(TypeBuilder<Camera>& type);

private:
    float orthographicSize_ = 5;
    Color backgroundColor_ = Color::Black();
    Vec2 screenSize_{1080, 1920};
    Vec2 drawingOffset_;
};

}  // namespace engine
