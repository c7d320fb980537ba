#pragma once

#include "engine/math/Color.h"
#include "engine/math/Mat4.h"
#include "engine/math/Vec2.h"
#include "engine/render/RenderPrimitive.h"

#include <vector>

namespace engine {

class Sprite;

// The point storage of last frame's polygons, handed on to this frame's, so that
// placing shapes like the last frame's allocates nothing. Storage is handed out
// in the order it was taken back, so that each polygon of an unchanged screen
// gets the storage it had, already large enough.
class PointStorage {
public:
    // Takes the points of every shape in `shapes` and empties it, keeping its buffer.
    void Reclaim(std::vector<RenderPrimitive>& shapes);
    // Appends the sprite's shapes to `out`, placed and tinted.
    void AppendSprite(const Sprite& sprite, const Mat4& placement, const Color& tint, std::vector<RenderPrimitive>& out);

private:
    // The next to hand out is at the back.
    std::vector<std::vector<Vec2>> spare_;
};

}  // namespace engine
