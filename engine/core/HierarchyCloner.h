#pragma once

#include <span>
#include <vector>

namespace engine {

class GameObject;
class Scene;
class Transform;

// Copies object hierarchies into a scene: objects first, then every registered
// field of every component, with references inside the copied hierarchies
// pointing at the copies. The copies are left inactive in the hierarchy; the
// caller places and activates them.
std::vector<GameObject*> CloneHierarchies(std::span<GameObject* const> originals, Scene& target, Transform* parent);

}  // namespace engine
