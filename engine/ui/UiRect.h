#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec2.h"
#include "engine/render/ScreenRect.h"

namespace engine {

template <class T>
class TypeBuilder;

// The rect of an interface element, laid out inside its parent's rect (the
// screen, for a child of the canvas). Each corner sits at its anchor, a fraction
// of the parent rect, moved by its offset in reference pixels. The object's local
// scale then grows or shrinks the rect about its pivot; its position is not used.
// A new element fills its parent.
class UiRect final : public Component {
public:
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchors(Vec2 min, Vec2 max) {
        anchorMin_ = min;
        anchorMax_ = max;
    }
    Vec2 OffsetMin() const { return offsetMin_; }
    Vec2 OffsetMax() const { return offsetMax_; }
    void SetOffsets(Vec2 min, Vec2 max) {
        offsetMin_ = min;
        offsetMax_ = max;
    }
    // A fraction of the element's own rect.
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot) { pivot_ = pivot; }

    // The element's rect inside a parent rect at `scale` screen pixels per reference pixel.
    ScreenRect Place(const ScreenRect& parent, float scale) const;
    // Where the element is on the screen now, through its parents up to its canvas;
    // outside any canvas the parent is an empty rect at the origin.
    ScreenRect GetScreenRect() const;

    static void Reflect(TypeBuilder<UiRect>& type);

private:
    Vec2 anchorMin_{0, 0};
    Vec2 anchorMax_{1, 1};
    Vec2 offsetMin_;
    Vec2 offsetMax_;
    Vec2 pivot_{0.5f, 0.5f};
};

}  // namespace engine
