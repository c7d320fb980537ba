/*
 * Owns the scene's objects and keeps a second list of the roots, both sorted by creation index so
 * that places in them are found by binary search. A new object enters as a root and leaves that
 * list if it gets a parent. Removal takes two steps: Release marks an object, and FreeReleased
 * later sweeps the marked ones out of both lists.
 */
#include "engine/core/Scene.h"

#include "engine/core/HierarchyOrder.h"
#include "engine/reflect/TypeRegistry.h"

#include <algorithm>

namespace engine {

Scene::Scene(CoreServices& core, std::string name, bool holdsPrototypes)
    : core_(core), name_(std::move(name)), holdsPrototypes_(holdsPrototypes) {}

Scene::~Scene() {
    // Cut the hierarchy first so that no transform reaches a freed parent or child.
    for (const auto& object : objects_) {
        object->GetTransform().parent_ = nullptr;
        object->GetTransform().children_.clear();
    }
}

GameObject& Scene::NewObject(std::string name, Transform* parent, std::size_t components) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name), components));
    GameObject& object = *objects_.back();
    object.creationIndex_ = objectsMade_++;
    // The newest index is the highest, so appending keeps the roots sorted. This comes before
    // reparenting, which expects to find the object among them.
    roots_.push_back({object.creationIndex_, &object});
    if (parent) object.GetTransform().Reparent(parent, false);
    return object;
}

const TypeInfo& Scene::TransformType() const {
    if (!transformType_) transformType_ = &core_.Types().Get<Transform>();
    return *transformType_;
}

// For "A/B/C" the root must be named "A" and its transform searches for "B/C". Root names may
// repeat, so a failed search moves on to the next root.
GameObject* Scene::FindByPath(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (GameObject* root : Roots()) {
        if (root->GetName() != rootName) continue;
        if (slash == std::string_view::npos) return root;
        if (Transform* found = root->GetTransform().Find(path.substr(slash + 1))) return &found->GetGameObject();
    }
    return nullptr;
}

// The list is in the order components became live, so all of it is compared. The result is null if
// it is empty or holds only objects being destroyed.
Component* Scene::FirstMade(std::span<Component* const> components) {
    Component* first = nullptr;
    for (Component* component : components) {
        const GameObject& object = component->GetGameObject();
        if (object.IsBeingDestroyed()) continue;
        if (!first) {
            first = component;
            continue;
        }
        const GameObject& firstObject = first->GetGameObject();
        // Two on one object come in its order, which the hierarchy's order keeps.
        const bool earlier = &object == &firstObject ? HierarchyOrder()(*component, *first)
                                                     : object.CreationIndex() < firstObject.CreationIndex();
        if (earlier) first = component;
    }
    return first;
}

void Scene::AddRoot(GameObject& object) {
    // A former child returns to its place by creation: 5 joins 1, 4, 9 between 4 and 9.
    roots_.insert(std::upper_bound(roots_.begin(), roots_.end(), object.CreationIndex()),
                  {object.CreationIndex(), &object});
}

void Scene::RemoveRoot(const GameObject& object) {
    // The object must be in the list, since whatever the search lands on is erased unchecked.
    roots_.erase(std::lower_bound(roots_.begin(), roots_.end(), object.CreationIndex()));
}

void Scene::Release(GameObject& object) {
    object.released_ = true;
    earliestReleased_ = std::min(earliestReleased_, object.CreationIndex());
}

// Both lists are in creation order and most objects freed are recent ones, so the sweep
// starts at the earliest released object instead of reading every object of the scene.
void Scene::FreeReleased() {
    if (earliestReleased_ == kNoneReleased) return;
    const auto firstRoot = std::lower_bound(roots_.begin(), roots_.end(), earliestReleased_);
    // Roots go first, because this test reads objects that the sweep below frees.
    roots_.erase(std::remove_if(firstRoot, roots_.end(), [](const SceneRoots::Root& root) { return root.object->released_; }),
                 roots_.end());
    const auto firstObject = std::partition_point(objects_.begin(), objects_.end(), [this](const auto& object) {
        return object->CreationIndex() < earliestReleased_;
    });
    objects_.erase(std::remove_if(firstObject, objects_.end(), [](const auto& object) { return object->released_; }),
                   objects_.end());
    earliestReleased_ = kNoneReleased;
}

}  // namespace engine
