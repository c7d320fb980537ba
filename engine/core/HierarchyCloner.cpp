#include "engine/core/HierarchyCloner.h"

#include "engine/core/CoreServices.h"
#include "engine/core/Scene.h"
#include "engine/reflect/CopyContext.h"
#include "engine/reflect/FieldCodec.h"

#include <utility>

namespace engine {

namespace {

// A bullet's or an enemy's components with their parts', reserved at once rather than grown.
constexpr std::size_t kUsualComponents = 16;

struct ComponentPair {
    const Component* original;
    Component* copy;
};

GameObject& CopyObject(const GameObject& original, Scene& target, Transform* parent, CopyContext& context,
                       std::vector<ComponentPair>& pairs) {
    GameObject& copy = target.NewObject(original.GetName(), parent);
    copy.SetLayer(original.GetLayer());
    copy.SetSurvivesSceneLoads(original.SurvivesSceneLoads());
    if (!original.IsActiveSelf()) copy.SetActive(false);  // not yet active in the hierarchy, so no steps run
    context.Map(original, copy);
    copy.ReserveComponents(original.Components().size());
    for (const auto& component : original.Components()) {
        Component* copied = &copy.GetTransform();
        if (component.get() != &original.GetTransform()) copied = &copy.AddComponent(component->GetType());
        context.Map(*component, *copied);
        pairs.push_back({component.get(), copied});
    }
    for (const Transform* child : original.GetTransform().Children()) {
        CopyObject(child->GetGameObject(), target, &copy.GetTransform(), context, pairs);
    }
    return copy;
}

}  // namespace

std::vector<GameObject*> CloneHierarchies(std::span<GameObject* const> originals, Scene& target, Transform* parent) {
    CopyContext context(target.GetCore().Types());
    std::vector<ComponentPair> pairs;
    pairs.reserve(kUsualComponents);
    std::vector<GameObject*> copies;
    copies.reserve(originals.size());
    for (const GameObject* original : originals)
        copies.push_back(&CopyObject(*original, target, parent, context, pairs));
    for (const ComponentPair& pair : pairs) CopyFields(pair.original->GetType(), *pair.original, *pair.copy, context);
    return copies;
}

}  // namespace engine
