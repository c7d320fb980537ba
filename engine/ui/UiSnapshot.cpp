/*
 * Lays out the whole interface on construction and answers hit tests from the stored frames.
 * Objects are held by plain pointer, and neither their activity nor their place is read again, so
 * a snapshot must be dropped once the scene changes. Only whether a graphic or selectable takes
 * the pointer is read afresh at each test.
 */
#include "engine/ui/UiSnapshot.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

#include <algorithm>

namespace engine {

namespace {

bool IsPointerTarget(const GameObject& object) {
    const auto graphics = object.GetComponents<Graphic>();
    const auto selectables = object.GetComponents<Selectable>();
    return std::any_of(graphics.begin(), graphics.end(),
                       [](const Graphic* graphic) { return graphic->IsEnabled() && graphic->IsPointerTarget(); }) ||
           std::any_of(selectables.begin(), selectables.end(),
                       [](const Selectable* selectable) { return selectable->IsEnabled(); });
}

}  // namespace

UiSnapshot::UiSnapshot(const Scene& scene) {
    for (const Canvas* canvas : CanvasesInDrawOrder(scene)) LayOutCanvas(*canvas, canvases_.emplace_back());
}

GameObject* UiSnapshot::TopmostTargetAt(Vec2 screenPoint) const {
    // Both loops run backwards through the drawing order, so the first hit is the object drawn
    // last.
    for (auto placements = canvases_.rbegin(); placements != canvases_.rend(); ++placements) {
        for (auto placement = placements->rbegin(); placement != placements->rend(); ++placement) {
            if (placement->frame.rect.Contains(screenPoint) && IsPointerTarget(*placement->object))
                return placement->object;
        }
    }
    return nullptr;
}

}  // namespace engine
