#pragma once

#include "engine/reflect/CopyContext.h"

#include <span>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Scene;
class Transform;
class TypeRegistry;

// Copies object hierarchies into a scene: objects first, then every registered
// field of every component, with references inside the copied hierarchies
// pointing at the copies. The copies are left inactive in the hierarchy; the
// caller places and activates them. The cloner keeps its working lists from one
// copy to the next, so that a stream of bullets costs no bookkeeping allocations;
// no step runs while it copies, so one copy never begins inside another.
class HierarchyCloner {
public:
    explicit HierarchyCloner(const TypeRegistry& types) : context_(types) {}

    std::vector<GameObject*> Clone(std::span<GameObject* const> originals, Scene& target, Transform* parent);
    GameObject& Clone(const GameObject& original, Scene& target, Transform* parent);

private:
    struct ComponentPair {
        const Component* original;
        Component* copy;
    };

    void Begin();
    GameObject& CopyObject(const GameObject& original, Scene& target, Transform* parent);
    void CopyAllFields();

    CopyContext context_;
    std::vector<ComponentPair> pairs_;
};

}  // namespace engine
