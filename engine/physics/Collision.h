#pragma once

#include "engine/math/Vec2.h"

#include <array>

namespace engine {

class Collider;
class GameObject;

struct ContactPoint {
    Vec2 point;
    Vec2 normal;
};

// A contact between two solid colliders, as seen by one side: `collider` is the
// other side's, `otherCollider` the receiver's own. The normal points from the
// other collider towards the receiver.
struct Collision {
    Collider* collider = nullptr;
    Collider* otherCollider = nullptr;
    Vec2 normal;
    std::array<ContactPoint, 2> contacts{};
    int contactCount = 0;

    GameObject& GetGameObject() const;
};

}  // namespace engine
