#pragma once

#include "engine/math/Color.h"
#include "engine/math/Mat4.h"
#include "engine/render/RenderPrimitive.h"

#include <vector>

namespace engine {

class Sprite;

// Where renderers put a frame's world shapes, at the end of a list kept from
// frame to frame. A new frame takes back the point storage of the last frame's
// polygons and hands it to the new ones, so that a frame like the last
// allocates nothing.
class PrimitiveSink {
public:
    // Empties `list`, which then receives what the renderers append.
    void StartFrame(std::vector<RenderPrimitive>& list);
    void AppendSprite(const Sprite& sprite, const Mat4& placement, Color tint);

private:
    std::vector<RenderPrimitive>* list_ = nullptr;
    std::vector<std::vector<Vec2>> sparePoints_;
};

}  // namespace engine
