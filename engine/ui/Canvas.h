#pragma once

#include "engine/core/Behaviour.h"
#include "engine/render/ScreenRect.h"

namespace engine {

// The root of an interface drawn over the whole screen. Layout is authored in
// reference pixels (the project's reference resolution) and scaled by the smaller
// of the two screen-to-reference ratios, so the reference area always fits on the
// screen; on a screen of another shape the spare room goes to the longer side.
// Canvases draw in sorting order, equal orders in hierarchy order, later on top.
class Canvas final : public Behaviour {
public:
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // Set by the front end, 1080x1920 until it does. A size without area is refused
    // with an error in the log.
    Vec2 ScreenSize() const { return screenSize_; }
    void SetScreenSize(Vec2 pixels);

    Vec2 ReferenceResolution() const;
    // Screen pixels per reference pixel; 1 when the reference resolution has no area.
    float ScaleFactor() const;
    ScreenRect GetScreenRect() const { return {{}, screenSize_}; }

    static void Reflect(TypeBuilder<Canvas>& type);

private:
    int sortingOrder_ = 0;
    Vec2 screenSize_{1080, 1920};
};

}  // namespace engine
