/*
 * Refills a caller's render list each frame, reusing two member buffers for the world part.
 * Renderers are gathered depth first into found_, the enabled ones become sortable slots, and the
 * sorted slots append their shapes before the canvases and the countdown overlay add their items.
 * Both buffers hold plain pointers into the scene, which are read only during the Build that
 * gathered them.
 */
#include "engine/render/RenderListBuilder.h"

#include "engine/camera/Camera.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/ui/AdCountdownOverlay.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiLayout.h"

#include <algorithm>
#include <tuple>

namespace engine {

namespace {

// Depth first in hierarchy order, like a component lookup in children, but into
// the caller's buffer.
void AppendRenderers(const GameObject& object, std::vector<const Renderer*>& found) {
    // An inactive object ends the walk here, so its whole subtree is left out with it.
    if (!object.IsActiveInHierarchy()) return;
    for (const auto& component : object.Components()) {
        if (const Renderer* renderer = ComponentCast<Renderer>::From(*component)) found.push_back(renderer);
    }
    // Children come after the object's own renderers, which makes the position in found_ a
    // hierarchy order.
    for (const Transform* child : object.GetTransform().Children()) AppendRenderers(child->GetGameObject(), found);
}

void AppendInterface(const Scene& scene, std::vector<UiDrawItem>& out) {
    for (const Canvas* canvas : CanvasesInDrawOrder(scene)) {
        for (const UiPlacement& placement : LayOutCanvas(*canvas)) {
            for (const auto& component : placement.object->Components()) {
                const Graphic* graphic = ComponentCast<Graphic>::From(*component);
                if (graphic && graphic->IsEnabled()) graphic->AppendDrawItems(placement.frame, out);
            }
        }
    }
}

}  // namespace

void RenderListBuilder::Build(const Scene& scene, const Camera& camera, RenderList& list) {
    list.view = camera.View();
    list.background = camera.BackgroundColor();
    // The same list comes back each frame, so last frame's contents must go before anything is
    // appended.
    list.world.clear();
    list.interface.clear();
    CollectRenderersInDrawOrder(scene);
    for (const DrawSlot& slot : slots_) slot.renderer->AppendPrimitives(list.world);
    AppendInterface(scene, list.interface);
    if (const auto overlay = AdCountdownOverlay::Playing(scene, list.view.screenSize))
        overlay->AppendDrawItems(list.interface);
}

// Sorting on the order and then the hierarchy position gives the stable order
// without the buffer a stable sort allocates each time.
void RenderListBuilder::CollectRenderersInDrawOrder(const Scene& scene) {
    found_.clear();
    for (const GameObject* root : scene.Roots()) AppendRenderers(*root, found_);
    slots_.clear();
    for (const Renderer* renderer : found_) {
        if (!renderer->IsEnabled()) continue;
        // The index is the number of slots before the push, so it is unique and no two slots
        // compare equal: even an unstable sort has one possible result. Orders 5, 0, 5 become (5,
        // 0), (0, 1), (5, 2) and sort to (0, 1), (5, 0), (5, 2).
        slots_.push_back({renderer->SortingOrder(), static_cast<std::uint32_t>(slots_.size()), renderer});
    }
    std::sort(slots_.begin(), slots_.end(), [](const DrawSlot& a, const DrawSlot& b) {
        return std::tie(a.sortingOrder, a.hierarchyIndex) < std::tie(b.sortingOrder, b.hierarchyIndex);
    });
}

}  // namespace engine
