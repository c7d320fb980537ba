#pragma once

#include "engine/math/Vec2.h"
#include "engine/ui/UiLayout.h"

#include <vector>

namespace engine {

class GameObject;
class Scene;

// The interface laid out once: every outermost canvas in drawing order with its
// placements. Laying out visits every active object of every canvas, so what asks
// many questions of one unchanged screen (a hit test at every button's centre) asks
// them of one snapshot instead of laying the screen out again for each.
class UiSnapshot {
public:
    explicit UiSnapshot(const Scene& scene);

    // Each canvas's placements, canvases in drawing order.
    const std::vector<std::vector<UiPlacement>>& Canvases() const { return canvases_; }
    // The top-most active object with an enabled pointer-target graphic or an
    // enabled selectable: later canvases, later siblings and children are on top.
    GameObject* TopmostTargetAt(Vec2 screenPoint) const;

private:
    std::vector<std::vector<UiPlacement>> canvases_;
};

}  // namespace engine
