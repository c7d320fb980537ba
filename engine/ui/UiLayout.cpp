/*
 * Turns canvases and the objects under them into screen frames. For drawing, the work goes
 * downwards: CanvasesInDrawOrder picks the outermost canvases, and LayOutCanvas walks each one's
 * tree, handing every object's frame on to its children. ScreenFrameOf answers for a single object
 * by climbing to the root first and placing each parent on the way back. Both ways apply
 * PlaceObject at each level, so they agree on where an object is.
 */
#include "engine/ui/UiLayout.h"

#include "engine/core/HierarchyOrder.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

#include <algorithm>

namespace engine {

namespace {

// The object goes in before its children, which is what puts parents first in the list. An
// inactive child is left out with its whole subtree.
void LayOutSubtree(GameObject& object, const UiFrame& parent, std::vector<UiPlacement>& out) {
    const UiFrame frame = PlaceObject(object, parent);
    out.push_back({&object, frame});
    for (const Transform* child : object.GetTransform().Children()) {
        GameObject& childObject = child->GetGameObject();
        if (childObject.IsActiveInHierarchy()) LayOutSubtree(childObject, frame, out);
    }
}

// Canvases that another canvas contains are drawn as part of it, enabled or not.
bool InsideAnotherCanvas(const GameObject& object) {
    for (const Transform* above = object.GetTransform().Parent(); above; above = above->Parent()) {
        if (above->GetGameObject().GetComponent<Canvas>()) return true;
    }
    return false;
}

// Stable without the buffer std::stable_sort allocates on every call; there are
// only ever a few canvases.
void SortBySortingOrder(std::vector<Canvas*>& canvases) {
    const auto before = [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); };
    // An insertion sort: upper_bound finds the place after any equal orders and the rotation moves
    // the canvas there, so ties stay as they were. With orders 0, 2, 1 the last canvas is turned
    // past the 2, giving 0, 1, 2.
    for (auto next = canvases.begin(); next != canvases.end(); ++next)
        std::rotate(std::upper_bound(canvases.begin(), next, *next, before), next, next + 1);
}

}  // namespace

UiFrame PlaceObject(const GameObject& object, const UiFrame& parent) {
    // The canvas is looked for first, so on an object that has both components the UiRect and the
    // parent's frame are ignored.
    if (const Canvas* canvas = object.GetComponent<Canvas>()) return {canvas->GetScreenRect(), canvas->ScaleFactor()};
    if (const UiRect* element = object.GetComponent<UiRect>())
        return {element->Place(parent.rect, parent.scale), parent.scale};
    return parent;
}

UiFrame ScreenFrameOf(const GameObject& object) {
    const Transform* parent = object.GetTransform().Parent();
    const UiFrame parentFrame = parent ? ScreenFrameOf(parent->GetGameObject()) : UiFrame{};
    return PlaceObject(object, parentFrame);
}

std::vector<Canvas*> CanvasesInDrawOrder(const Scene& scene) {
    std::vector<Canvas*> canvases;
    CanvasesInDrawOrder(scene, canvases);
    return canvases;
}

void CanvasesInDrawOrder(const Scene& scene, std::vector<Canvas*>& out) {
    out.clear();
    for (Component* live : scene.LiveComponents<Canvas>()) {
        auto* canvas = static_cast<Canvas*>(live);
        if (!InsideAnotherCanvas(canvas->GetGameObject())) out.push_back(canvas);
    }
    // Hierarchy order has to come first: the sort by sorting order keeps it only among canvases
    // whose orders are equal.
    HierarchyOrder().Sort(out.begin(), out.end(), [](const Canvas* canvas) -> const Component& { return *canvas; });
    SortBySortingOrder(out);
}

std::vector<UiPlacement> LayOutCanvas(const Canvas& canvas) {
    std::vector<UiPlacement> placements;
    LayOutCanvas(canvas, placements);
    return placements;
}

void LayOutCanvas(const Canvas& canvas, std::vector<UiPlacement>& out) {
    out.clear();
    GameObject& root = canvas.GetGameObject();
    if (root.IsActiveInHierarchy()) LayOutSubtree(root, {}, out);
}

}  // namespace engine
