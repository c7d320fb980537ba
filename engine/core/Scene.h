#pragma once

#include "engine/core/CoreServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/LiveComponents.h"
#include "engine/core/SceneRoots.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Owns scene objects in creation order. The engine has one running scene and one
// prototype scene that holds templates, which never step.
class Scene {
public:
    Scene(CoreServices& core, std::string name, bool holdsPrototypes);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    CoreServices& GetCore() const { return core_; }
    Engine& GetEngine() const { return core_.GetEngine(); }
    const std::string& GetName() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    bool HoldsPrototypes() const { return holdsPrototypes_; }
    // Every object's transform is of this type: looked up once, since a stream of bullets
    // makes objects by the thousand.
    const TypeInfo& TransformType() const;

    // A new object is inactive in the hierarchy until it is activated, so that its
    // components can be added and set before any creation step runs. A copy, which knows how
    // many components it will get (its transform among them), makes room for all at once.
    GameObject& NewObject(std::string name, Transform* parent = nullptr, std::size_t components = 1);
    SceneRoots Roots() const { return SceneRoots(roots_, objectsMade_); }
    std::size_t ObjectCount() const { return objects_.size(); }
    GameObject* FindByPath(std::string_view path) const;
    // The first component of type T on an active object that is not being destroyed, in
    // creation order.
    template <class T>
    T* FindObjectOfType() const {
        for (const auto& object : objects_) {
            if (!object->IsActiveInHierarchy()) continue;
            T* found = object->template GetComponent<T>();
            if (found && !object->IsBeingDestroyed()) return found;
        }
        return nullptr;
    }

    // The components of type T that are active and enabled now, in the order they became so
    // (HierarchyOrder puts them in the scene's). Objects on their way out are still among them.
    // The list is the record itself: read it before anything is switched on or off.
    template <class T>
    std::span<Component* const> LiveComponents() const {
        return live_.Of(engine::LiveComponents::NumberOf<&IsA<T>>(), &IsA<T>, objects_);
    }
    // The live T whose object was made first, of those not being destroyed: what
    // FindObjectOfType finds when no T is switched off on an active object, without
    // visiting every object made before it.
    template <class T>
    T* FirstLive() const {
        Component* first = FirstMade(LiveComponents<T>());
        return first ? ComponentCast<T>::From(*first) : nullptr;
    }
    // Told by the lifecycle each time a component's active-and-enabled state flips.
    void LiveStateChanged(Component& component) { live_.StateChanged(component); }

    // How many times a watched transform (Transform::Watch) has moved, turned or been scaled, or
    // has had its chain changed: a search that keeps such positions reads them again only when
    // this has changed since.
    std::uint64_t WatchedMoves() const { return watchedMoves_; }

    // Destruction is carried out in two moves: the lifecycle releases objects once
    // their last steps have run, then frees them all at once.
    void Release(GameObject& object);
    void FreeReleased();

private:
    friend class Transform;

    // Told by the transforms as objects lose and gain their parents.
    void AddRoot(GameObject& object);
    void RemoveRoot(const GameObject& object);
    static Component* FirstMade(std::span<Component* const> components);
    template <class T>
    static bool IsA(const Component& component) {
        return ComponentCast<T>::From(component) != nullptr;
    }

    CoreServices& core_;
    std::string name_;
    bool holdsPrototypes_;
    mutable const TypeInfo* transformType_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> objects_;
    SceneRoots::List roots_;
    std::uint64_t objectsMade_ = 0;
    std::uint64_t watchedMoves_ = 0;
    static constexpr std::uint64_t kNoneReleased = std::numeric_limits<std::uint64_t>::max();
    // The creation index of the earliest object released since the last sweep.
    std::uint64_t earliestReleased_ = kNoneReleased;
    // Asking for a kind starts its record, which reading a const scene may do.
    mutable engine::LiveComponents live_;
};

}  // namespace engine
