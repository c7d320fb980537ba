#pragma once

#include "engine/math/Color.h"
#include "engine/math/Mat4.h"
#include "engine/render/PointStorage.h"
#include "engine/render/RenderPrimitive.h"

#include <vector>

namespace engine {

class Sprite;

// Where renderers put a frame's world shapes, at the end of a list kept from
// frame to frame, whose polygons' point storage a new frame takes back and
// hands to its own.
class PrimitiveSink {
public:
    // Empties `list`, which then receives what the renderers append.
    void StartFrame(std::vector<RenderPrimitive>& list);
    void AppendSprite(const Sprite& sprite, const Mat4& placement, const Color& tint);

private:
    std::vector<RenderPrimitive>* list_ = nullptr;
    PointStorage points_;
};

}  // namespace engine
