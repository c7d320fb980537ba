/*
 * Walks the scene's roots and hands the pixel size to the cameras and canvases found in each
 * root's subtree, a root's cameras before its canvases.
 */
#include "engine/frame/ApplyScreenSize.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"

namespace engine {

void ApplyScreenSize(const Scene& scene, Vec2 pixels) {
    for (const GameObject* root : scene.Roots()) {
        for (Camera* camera : root->GetComponentsInChildren<Camera>(true)) camera->SetScreenSize(pixels);
        for (Canvas* canvas : root->GetComponentsInChildren<Canvas>(true)) canvas->SetScreenSize(pixels);
    }
}

}  // namespace engine
