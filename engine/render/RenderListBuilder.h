#pragma once

#include "engine/render/RenderList.h"

#include <cstdint>
#include <vector>

namespace engine {

class Camera;
class Renderer;
class Scene;

// Builds frame after frame into buffers it keeps, so that once they have grown to
// the busiest screen the world part of a frame allocates nothing. The order is
// the one BuildRenderList describes.
class RenderListBuilder {
public:
    // Replaces the contents of `list`, keeping its buffers.
    void Build(const Scene& scene, const Camera& camera, RenderList& list);

private:
    struct DrawSlot {
        int sortingOrder;
        std::uint32_t hierarchyIndex;
        const Renderer* renderer;
    };

    void CollectRenderersInDrawOrder(const Scene& scene);

    std::vector<const Renderer*> found_;
    std::vector<DrawSlot> slots_;
};

}  // namespace engine
