#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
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

    // GetComponent<T>() of the collider's object, kept with the collider until a component joins
    // or leaves that object: for searches that ask it of the same colliders over and over. It
    // keeps one kind at a time, so callers that ask for different kinds take turns.
    template <class T>
    T* ObjectComponent() const;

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

    // The address of one of these names the kind an ObjectComponent answer is of.
    template <class T>
    static constexpr char kKeptKind = 0;
    struct KeptComponent {
        const char* kind = nullptr;
        std::uint64_t componentsVersion = 0;
        void* match = nullptr;
    };
    mutable KeptComponent kept_;
};

template <class T>
T* Collider::ObjectComponent() const {
    const GameObject& object = GetGameObject();
    if (kept_.kind != &kKeptKind<T> || kept_.componentsVersion != object.ComponentsVersion()) {
        kept_ = {&kKeptKind<T>, object.ComponentsVersion(), object.GetComponent<T>()};
    }
    return static_cast<T*>(kept_.match);
}

}  // namespace engine
