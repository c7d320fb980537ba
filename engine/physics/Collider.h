#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vec2.h"
#include "engine/physics/Shape.h"

#include <cstdint>

namespace engine {

class PhysicsWorld;
class Rigidbody;

// A shape that takes part in contact detection while it is active and enabled.
class Collider : public Behaviour {
public:
    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger) { isTrigger_ = trigger; }
    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset) { offset_ = offset; }

    // The nearest rigid body up the hierarchy, this object included.
    Rigidbody* AttachedRigidbody() const;
    // The collider's shape where its transform puts it now.
    virtual Shape PlacedShape() const = 0;

    std::uint32_t PhysicsId() const { return physicsId_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Reflect(TypeBuilder<Collider>& type);

private:
    friend class PhysicsWorld;
    bool isTrigger_ = false;
    Vec2 offset_;
    std::uint32_t physicsId_ = 0;  // given anew by the world at every enable
    std::uint32_t steppedId_ = 0;  // the id it had in the last step that placed it
};

}  // namespace engine
