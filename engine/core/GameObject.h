#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

class Scene;
template <class T>
class TypeBuilder;

// A node of the scene hierarchy: a name, a layer, an active switch and a bag of
// components, the first of which is always its transform. Created and destroyed
// only through its scene.
class GameObject final : public TrackedObject {
public:
    // `components` is how many it will have, its transform among them, for room made at once.
    GameObject(Scene& scene, std::string name, std::size_t components = 1);
    ~GameObject() override;

    const std::string& GetName() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int GetLayer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool IsActiveSelf() const { return activeSelf_; }
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& GetTransform() const { return *transform_; }
    Scene& GetScene() const { return *scene_; }
    CoreServices& GetCore() const;
    // The whole engine, for game code; the engine's own directories reach only GetCore().
    Engine& GetEngine() const { return *engine_; }
    bool IsPrototype() const;
    // Its place among the objects its scene has made: later objects have larger numbers.
    std::uint64_t CreationIndex() const { return creationIndex_; }
    // From the destroy call of the object or of any object above it where it is placed now:
    // an object moved out of a hierarchy on its way out survives it, one moved in goes with it.
    bool IsBeingDestroyed() const { return beingDestroyed_; }
    // From the destroy call of this object alone: a walk down from the roots that stops at
    // an object on its way out has already asked its parents.
    bool IsDestroyRequested() const { return destroyRequested_; }

    bool SurvivesSceneLoads() const { return survivesSceneLoads_; }
    // Only root objects can survive; the flag is ignored on children.
    void SetSurvivesSceneLoads(bool survives) { survivesSceneLoads_ = survives; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    Component& AddComponent(const TypeInfo& type);
    std::span<const std::unique_ptr<Component>> Components() const { return components_; }
    // Changes whenever a component joins the object or leaves it, so that an answer worked
    // out from its components holds for as long as this stays the same.
    std::uint64_t ComponentsVersion() const { return componentsVersion_; }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (auto* match = ComponentCast<T>::From(*component)) return match;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : components_) {
            if (auto* match = ComponentCast<T>::From(*component)) found.push_back(match);
        }
        return found;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* node = transform_; node; node = node->Parent()) {
            if (auto* match = node->GetGameObject().GetComponent<T>()) return match;
        }
        return nullptr;
    }
    // Depth first in hierarchy order, this object included.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* match = GetComponent<T>()) return match;
        for (const Transform* child : transform_->Children()) {
            if (auto* match = child->GetGameObject().GetComponentInChildren<T>(includeInactive)) return match;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }

    // Activation, for event lists and script graphs: the operation "SetActive"
    // and the member "activeSelf" both go through SetActive.
    static void Reflect(TypeBuilder<GameObject>& type);

private:
    friend class Lifecycle;
    friend class Scene;
    friend class Transform;

    // Asked for every collider on every physics step, so the answer is kept rather than read
    // up the parent chain: set from the object's own request and its parent's answer when
    // either changes, and handed down to the objects under it where that changes theirs.
    void RefreshBeingDestroyed();
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& component : components_) {
            if (auto* match = ComponentCast<T>::From(*component)) found.push_back(match);
        }
        for (const Transform* child : transform_->Children()) {
            child->GetGameObject().CollectInChildren(found, includeInactive);
        }
    }
    // Components of types the registry does not know are refused.
    const TypeInfo& RegisteredComponentType(std::type_index cppType) const;
    // `type` is the component's own, from this object's registry.
    Component& Attach(std::unique_ptr<Component> component, const TypeInfo& type);
    // Takes out the components whose destruction has finished.
    void DropFinishedComponents();

    Scene* scene_;
    // Its scene's, kept here since game steps ask for it every frame.
    Engine* engine_;
    std::string name_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // set when the object is first activated
    bool survivesSceneLoads_ = false;
    bool destroyRequested_ = false;
    bool beingDestroyed_ = false;
    bool released_ = false;
    std::uint64_t creationIndex_ = 0;
    std::vector<std::unique_ptr<Component>> components_;
    std::uint64_t componentsVersion_ = 0;
    Transform* transform_ = nullptr;
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    const TypeInfo& type = RegisteredComponentType(typeid(T));
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), type));
}

inline Engine& Component::GetEngine() const { return gameObject_->GetEngine(); }

inline bool Component::IsBeingDestroyed() const { return destroyRequested_ || gameObject_->IsBeingDestroyed(); }

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

}  // namespace engine
