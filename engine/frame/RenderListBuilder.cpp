#include "engine/frame/RenderListBuilder.h"

#include "engine/camera/Camera.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/RadixSort.h"
#include "engine/render/Renderer.h"
#include "engine/ui/AdCountdownOverlay.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiLayout.h"

#include <cstdint>

namespace engine {

namespace {

// Depth first in hierarchy order, like a component lookup in children, but into
// the caller's buffer.
template <class Slot>
void AppendEnabledRenderers(const GameObject& object, std::vector<Slot>& found) {
    if (!object.IsActiveInHierarchy()) return;
    // Past the transform, which always comes first and draws nothing.
    for (const auto& component : object.Components().subspan(1)) {
        const Renderer* renderer = ComponentCast<Renderer>::From(*component);
        if (renderer && renderer->IsEnabled()) found.push_back({renderer->SortingOrder(), renderer});
    }
    for (const Transform* child : object.GetTransform().Children())
        AppendEnabledRenderers(child->GetGameObject(), found);
}

// Orders like the signed order itself.
std::uint32_t SortKey(int sortingOrder) { return static_cast<std::uint32_t>(sortingOrder) ^ 0x80000000u; }

}  // namespace

RenderListBuilder::RenderListBuilder() = default;
RenderListBuilder::~RenderListBuilder() = default;

void RenderListBuilder::Build(const Scene& scene, const Camera& camera, RenderList& list) {
    list.view = camera.DrawingView();
    list.background = camera.BackgroundColor();
    world_.StartFrame(list.world);
    interface_.StartFrame(list.interface);
    CollectRenderersInDrawOrder(scene);
    AppendWorld();
    AppendInterface(scene);
    if (const auto overlay = AdCountdownOverlay::Playing(scene, list.view.screenSize))
        overlay->AppendDrawItems(list.interface);
}

// Renderers come in drawing order, scattered over memory, and each placement
// waits for its renderer and then its object to arrive. Asking early for the
// renderer a few slots ahead, and for the object of one half as far ahead
// (whose renderer has arrived by then), hides most of that wait.
void RenderListBuilder::AppendWorld() {
    constexpr std::size_t kAhead = 6;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (i + kAhead < slots_.size()) __builtin_prefetch(slots_[i + kAhead].renderer);
        if (i + kAhead / 2 < slots_.size()) __builtin_prefetch(&slots_[i + kAhead / 2].renderer->GetGameObject());
        slots_[i].renderer->AppendPrimitives(world_);
    }
}

void RenderListBuilder::AppendInterface(const Scene& scene) {
    CanvasesInDrawOrder(scene, canvases_);
    for (const Canvas* canvas : canvases_) {
        LayOutCanvas(*canvas, placements_);
        for (const UiPlacement& placement : placements_) {
            for (const auto& component : placement.object->Components()) {
                const Graphic* graphic = ComponentCast<Graphic>::From(*component);
                if (graphic && graphic->IsEnabled()) graphic->AppendDrawItems(placement.frame, interface_);
            }
        }
    }
}

// A stable sort on the order keeps equal orders in hierarchy order; the radix
// sort does it in a pass or two over buffers kept from frame to frame.
void RenderListBuilder::CollectRenderersInDrawOrder(const Scene& scene) {
    slots_.clear();
    for (const GameObject* root : scene.Roots()) AppendEnabledRenderers(*root, slots_);
    RadixSortByKey(slots_, sortScratch_, [](const DrawSlot& slot) { return SortKey(slot.sortingOrder); });
}

}  // namespace engine
