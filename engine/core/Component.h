#pragma once

#include "engine/core/Ref.h"
#include "engine/core/TrackedObject.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Collider;
class CoreServices;
class Engine;
class GameObject;
class Lifecycle;
class Transform;
struct Collision;
struct TypeInfo;

// A piece of behaviour or data on a scene object. The step functions are public
// virtuals so that the registry can see which ones a type overrides and put it
// only on the step lists it needs.
class Component : public TrackedObject {
public:
    ~Component() override = default;

    GameObject& GetGameObject() const { return *gameObject_; }
    Transform& GetTransform() const { return *transform_; }
    CoreServices& GetCore() const;
    Engine& GetEngine() const;
    const TypeInfo& GetType() const { return *type_; }
    // The ClassSlot of its concrete class, taken from its registered type.
    std::uint32_t GetClassSlot() const { return classSlot_; }

    // True for components that have no enabled switch.
    virtual bool IsEnabled() const { return true; }
    bool IsActiveAndEnabled() const;
    bool IsBeingDestroyed() const;

    template <class T>
    T* GetComponent() const;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}

private:
    friend class GameObject;
    friend class Lifecycle;

    GameObject* gameObject_ = nullptr;
    // Its object's, which the object keeps for life: kept here too, since every placement and
    // every move asks for it, and the object's own is out of reach of this header.
    Transform* transform_ = nullptr;
    const TypeInfo* type_ = nullptr;
    std::uint32_t classSlot_ = 0;
    bool created_ = false;
    bool enabledState_ = false;
    bool started_ = false;
    bool pendingStart_ = false;
    bool destroyRequested_ = false;
    bool finished_ = false;  // its last steps have run; freed at the end of the frame
};

}  // namespace engine
