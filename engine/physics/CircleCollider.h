/*
 * Adds a radius to the common collider; PlacedShape combines it with the offset and transform at
 * every call.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class CircleCollider final : public Collider {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }
    Shape PlacedShape() const override;

    static void Reflect(TypeBuilder<CircleCollider>& type);

private:
    float radius_ = 0.5f;
};

}  // namespace engine
