/*
 * Runs a builder made for this one call, so its working buffers end here.
 */
#include "engine/frame/BuildRenderList.h"

#include "engine/frame/RenderListBuilder.h"

namespace engine {

RenderList BuildRenderList(const Scene& scene, const Camera& camera) {
    RenderList list;
    RenderListBuilder().Build(scene, camera, list);
    return list;
}

}  // namespace engine
