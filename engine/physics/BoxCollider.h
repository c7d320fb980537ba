#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size) { size_ = size; }
    Shape PlacedShape() const override;

    static void Reflect(TypeBuilder<BoxCollider>& type);

private:
    Vec2 size_{1, 1};
};

}  // namespace engine
