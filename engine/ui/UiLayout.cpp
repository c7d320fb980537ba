#include "engine/ui/UiLayout.h"

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

#include <algorithm>

namespace engine {

namespace {

void LayOutSubtree(GameObject& object, const UiFrame& parent, std::vector<UiPlacement>& out) {
    const UiFrame frame = PlaceObject(object, parent);
    out.push_back({&object, frame});
    for (const Transform* child : object.GetTransform().Children()) {
        GameObject& childObject = child->GetGameObject();
        if (childObject.IsActiveInHierarchy()) LayOutSubtree(childObject, frame, out);
    }
}

bool InsideAnotherCanvas(const Canvas& canvas) {
    const Transform* parent = canvas.GetTransform().Parent();
    return parent && parent->GetGameObject().GetComponentInParent<Canvas>();
}

}  // namespace

UiFrame PlaceObject(const GameObject& object, const UiFrame& parent) {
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
    for (const GameObject* root : scene.Roots()) {
        for (Canvas* canvas : root->GetComponentsInChildren<Canvas>()) {
            if (canvas->IsEnabled() && !InsideAnotherCanvas(*canvas)) canvases.push_back(canvas);
        }
    }
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    return canvases;
}

std::vector<UiPlacement> LayOutCanvas(const Canvas& canvas) {
    std::vector<UiPlacement> placements;
    GameObject& root = canvas.GetGameObject();
    if (root.IsActiveInHierarchy()) LayOutSubtree(root, {}, placements);
    return placements;
}

}  // namespace engine
