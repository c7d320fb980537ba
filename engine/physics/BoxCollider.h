#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/WorldBox.h"

#include <array>
#include <cstdint>

namespace engine {

class BoxCollider final : public Collider {
public:
    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size) { size_ = size; }
    Shape PlacedShape() const override;

    static void Reflect(TypeBuilder<BoxCollider>& type);

private:
    // The bits of every value a placement is made from: offset, size, and the world position,
    // rotation and scale.
    using PlacementInputs = std::array<std::uint32_t, 12>;

    Vec2 size_{1, 1};
    // The last placement and what it was made from. A box that keeps its place and turn (a
    // section's trigger, a standing enemy) is placed at every step, and its angle costs an arc
    // tangent, a sine and a cosine; equal inputs give the same box bit for bit, so it is kept.
    mutable bool placed_ = false;
    mutable PlacementInputs placedFrom_{};
    mutable WorldBox placedBox_;
};

}  // namespace engine
