/*
 * Passes a new screen size on to the cameras and canvases below the scene's roots, and tests
 * whether a receiver can take a size at all.
 */
#include "engine/render/ScreenSize.h"

#include "engine/camera/Camera.h"
#include "engine/core/CoreServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/ui/Canvas.h"

#include <sstream>

namespace engine {

bool AcceptScreenSize(const Component& receiver, std::string_view receiverKind, Vec2 pixels) {
    // NaN fails both comparisons, so it is refused like zero or a negative side; 1920 by 0 is
    // refused too.
    if (pixels.x > 0 && pixels.y > 0) return true;
    std::ostringstream message;
    message << receiverKind << " '" << receiver.GetGameObject().GetName() << "' refuses the screen size " << pixels
            << ": both sides must be positive.";
    receiver.GetCore().GetLog().Error(message.str());
    return false;
}

void ApplyScreenSize(const Scene& scene, Vec2 pixels) {
    for (const GameObject* root : scene.Roots()) {
        for (Camera* camera : root->GetComponentsInChildren<Camera>(true)) camera->SetScreenSize(pixels);
        for (Canvas* canvas : root->GetComponentsInChildren<Canvas>(true)) canvas->SetScreenSize(pixels);
    }
}

}  // namespace engine
