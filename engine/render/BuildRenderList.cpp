/*
 * Assembles one frame's render list from a scene and a camera: view and background first, then
 * world shapes, then interface items. Enabled renderers are sorted before they append, because the
 * order of appending is the order of drawing. The view has to be set before the countdown overlay
 * is asked for, since the overlay is given its screen size.
 */
#include "engine/render/BuildRenderList.h"

#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/ui/AdCountdownOverlay.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiLayout.h"

#include <algorithm>

namespace engine {

namespace {

std::vector<const Renderer*> RenderersInDrawOrder(const Scene& scene) {
    std::vector<const Renderer*> renderers;
    for (const GameObject* root : scene.Roots()) {
        for (const Renderer* renderer : root->GetComponentsInChildren<Renderer>()) {
            if (renderer->IsEnabled()) renderers.push_back(renderer);
        }
    }
    // The sort is stable so that renderers of equal order stay as the hierarchy walk found them:
    // A, B, C with orders 1, 0, 1 come out as B, A, C.
    std::stable_sort(renderers.begin(), renderers.end(),
                     [](const Renderer* a, const Renderer* b) { return a->SortingOrder() < b->SortingOrder(); });
    return renderers;
}

void AppendInterface(const Scene& scene, std::vector<UiDrawItem>& out) {
    for (const Canvas* canvas : CanvasesInDrawOrder(scene)) {
        for (const UiPlacement& placement : LayOutCanvas(*canvas)) {
            for (const Graphic* graphic : placement.object->GetComponents<Graphic>()) {
                if (graphic->IsEnabled()) graphic->AppendDrawItems(placement.frame, out);
            }
        }
    }
}

}  // namespace

RenderList BuildRenderList(const Scene& scene, const Camera& camera) {
    RenderList list;
    list.view = camera.View();
    list.background = camera.BackgroundColor();
    for (const Renderer* renderer : RenderersInDrawOrder(scene)) renderer->AppendPrimitives(list.world);
    AppendInterface(scene, list.interface);
    // Asked for after the canvases, so that its items end the interface list.
    if (const auto overlay = AdCountdownOverlay::Playing(scene, list.view.screenSize))
        overlay->AppendDrawItems(list.interface);
    return list;
}

}  // namespace engine
