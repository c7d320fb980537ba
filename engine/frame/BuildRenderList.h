#pragma once

#include "engine/frame/RenderList.h"

namespace engine {

class Camera;
class Scene;

// The enabled renderers of the scene's active objects by sorting order (equal
// orders in hierarchy order: roots in creation order, each depth first), then the
// graphics of the active canvases in drawing order, and over everything the
// screen of an advertisement that plays.
// A fresh list each call; a front end that draws every frame keeps a
// RenderListBuilder and one list instead.
RenderList BuildRenderList(const Scene& scene, const Camera& camera);

}  // namespace engine
