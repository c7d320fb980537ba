#pragma once

#include "engine/frame/RenderList.h"
#include "engine/render/PrimitiveSink.h"
#include "engine/ui/DrawItemSink.h"

#include <vector>

namespace engine {

class Camera;
class Canvas;
class Renderer;
class Scene;
struct UiPlacement;

// Builds frame after frame into buffers it keeps, so that once they have grown to
// the busiest screen a frame allocates nothing for its order, its world
// shapes, its canvases, their layout and their items. The order is the one
// BuildRenderList describes.
class RenderListBuilder {
public:
    // Out of line, where the layout's types are whole.
    RenderListBuilder();
    ~RenderListBuilder();

    // Replaces the contents of `list`, keeping its buffers.
    void Build(const Scene& scene, const Camera& camera, RenderList& list);

private:
    struct DrawSlot {
        int sortingOrder;
        const Renderer* renderer;
    };

    void CollectRenderersInDrawOrder(const Scene& scene);
    void AppendWorld();
    void AppendInterface(const Scene& scene);

    PrimitiveSink world_;
    DrawItemSink interface_;
    std::vector<DrawSlot> slots_;
    std::vector<DrawSlot> sortScratch_;
    std::vector<Canvas*> canvases_;
    std::vector<UiPlacement> placements_;
};

}  // namespace engine
