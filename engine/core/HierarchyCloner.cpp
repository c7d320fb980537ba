/*
 * Copies hierarchies in two passes: CopyObject makes the objects and components and records each
 * original with its copy, then CopyAllFields fills in the fields. The order matters because a
 * field may refer to an object that comes later in the walk, and its copy must be mapped by then.
 */
#include "engine/core/HierarchyCloner.h"

#include "engine/core/Scene.h"
#include "engine/reflect/FieldCodec.h"

namespace engine {

std::vector<GameObject*> HierarchyCloner::Clone(std::span<GameObject* const> originals, Scene& target,
                                                Transform* parent) {
    Begin();
    std::vector<GameObject*> copies;
    copies.reserve(originals.size());
    // All originals are built before any field is copied, so references from one original to
    // another can also be mapped.
    for (const GameObject* original : originals) copies.push_back(&CopyObject(*original, target, parent));
    CopyAllFields();
    return copies;
}

GameObject& HierarchyCloner::Clone(const GameObject& original, Scene& target, Transform* parent) {
    Begin();
    GameObject& copy = CopyObject(original, target, parent);
    CopyAllFields();
    return copy;
}

// The lists are emptied before a copy rather than after, so that one cut short by a failure
// leaves nothing behind for the next.
void HierarchyCloner::Begin() {
    pairs_.clear();
    context_.Clear();
}

GameObject& HierarchyCloner::CopyObject(const GameObject& original, Scene& target, Transform* parent) {
    GameObject& copy = target.NewObject(original.GetName(), parent, original.Components().size());
    copy.SetLayer(original.GetLayer());
    copy.SetSurvivesSceneLoads(original.SurvivesSceneLoads());
    if (!original.IsActiveSelf()) copy.SetActive(false);  // not yet active in the hierarchy, so no steps run
    context_.Map(original, copy);
    for (const auto& component : original.Components()) {
        // A new object already has its transform, so the original's is paired with that one
        // instead of being added a second time.
        Component* copied = &copy.GetTransform();
        if (component.get() != &original.GetTransform()) copied = &copy.AddComponent(component->GetType());
        context_.Map(*component, *copied);
        pairs_.push_back({component.get(), copied});
    }
    for (const Transform* child : original.GetTransform().Children()) {
        CopyObject(child->GetGameObject(), target, &copy.GetTransform());
    }
    return copy;
}

void HierarchyCloner::CopyAllFields() {
    for (const ComponentPair& pair : pairs_) CopyFields(pair.original->GetType(), *pair.original, *pair.copy, context_);
}

}  // namespace engine
