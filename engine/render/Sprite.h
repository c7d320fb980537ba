#pragma once

#include "engine/core/Asset.h"
#include "engine/render/SpritePrimitive.h"

#include <span>
#include <vector>

namespace engine {

// The smallest axis-aligned box around a sprite's shapes, in its local units.
struct SpriteBounds {
    Vec2 min;
    Vec2 max;
};

// A picture made of filled shapes, drawn in list order (later shapes on top).
class Sprite final : public Asset {
public:
    std::span<const SpritePrimitive> Primitives() const { return primitives_; }
    void SetPrimitives(std::vector<SpritePrimitive> primitives) { primitives_ = std::move(primitives); }

    // All zero for a sprite without shapes.
    SpriteBounds Bounds() const;

    static void Reflect(TypeBuilder<Sprite>& type);

private:
    std::vector<SpritePrimitive> primitives_;
};

}  // namespace engine
