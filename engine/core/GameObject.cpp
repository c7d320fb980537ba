/*
 * Builds a scene object around its transform, takes in and drops components, and keeps its active
 * and being-destroyed flags. Components made from a type record or by the header's template both
 * end in Attach, which links them before the lifecycle hears of them. Prototypes store the same
 * state but never reach the lifecycle, so none of their steps run.
 */
#include "engine/core/GameObject.h"

#include "engine/core/CoreServices.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/reflect/TypeRegistry.h"

#include <stdexcept>

namespace engine {

GameObject::GameObject(Scene& scene, std::string name, std::size_t components)
    : scene_(&scene), name_(std::move(name)) {
    components_.reserve(components);
    auto transform = std::make_unique<Transform>();
    transform_ = transform.get();
    // Linked by hand, as Attach copies transform_ into each later component; the transform's own
    // points to itself.
    transform_->gameObject_ = this;
    transform_->transform_ = transform_;
    transform_->type_ = &scene.GetCore().Types().Get<Transform>();
    transform_->classSlot_ = transform_->type_->classSlot;
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

CoreServices& GameObject::GetCore() const { return scene_->GetCore(); }

Engine& GameObject::GetEngine() const { return scene_->GetEngine(); }

bool GameObject::IsPrototype() const { return scene_->HoldsPrototypes(); }

// An answer that stays the same leaves those below it as they were.
void GameObject::RefreshBeingDestroyed() {
    const Transform* parent = transform_->Parent();
    const bool beingDestroyed = destroyRequested_ || (parent && parent->GetGameObject().beingDestroyed_);
    if (beingDestroyed == beingDestroyed_) return;
    // Stored before the walk down, because each child reads its parent's flag.
    beingDestroyed_ = beingDestroyed;
    for (const Transform* child : transform_->Children()) child->GetGameObject().RefreshBeingDestroyed();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Set before the lifecycle is called, since Activate returns at once while this is false.
    // Under an inactive parent only the flag changes.
    activeSelf_ = active;
    if (!IsPrototype()) GetCore().GetLifecycle().SetActive(*this, active);
}

Component& GameObject::AddComponent(const TypeInfo& type) {
    if (!type.create || type.kind != TypeKind::Component) {
        throw std::logic_error("cannot add a component of type " + type.name);
    }
    // Only component types are registered with the component kind, so the object is one.
    auto* component = static_cast<Component*>(type.create().release());
    return Attach(std::unique_ptr<Component>(component), type);
}

const TypeInfo& GameObject::RegisteredComponentType(std::type_index cppType) const {
    const TypeInfo* type = GetCore().Types().Find(cppType);
    if (!type) throw std::logic_error(std::string("component type not registered: ") + cppType.name());
    return *type;
}

Component& GameObject::Attach(std::unique_ptr<Component> component, const TypeInfo& type) {
    // These links come before ComponentAdded, which on an active object runs OnCreate and OnEnable
    // straight away and reads the type's steps.
    component->gameObject_ = this;
    component->transform_ = transform_;
    component->type_ = &type;
    component->classSlot_ = type.classSlot;
    Component& added = *component;
    components_.push_back(std::move(component));
    ++componentsVersion_;
    if (!IsPrototype()) GetCore().GetLifecycle().ComponentAdded(added);
    return added;
}

void GameObject::DropFinishedComponents() {
    // This frees the components, so Lifecycle first clears them from its lists. An owner is listed
    // once per finished component: with two, the second call removes nothing yet still raises the
    // version.
    std::erase_if(components_, [](const auto& component) { return component->finished_; });
    ++componentsVersion_;
}

void GameObject::Reflect(TypeBuilder<GameObject>& type) {
    type.Name("GameObject")
        .Property(
            "activeSelf", [](const GameObject& object) { return object.IsActiveSelf(); },
            [](GameObject& object, bool active) { object.SetActive(active); })
        .Property("activeInHierarchy", [](const GameObject& object) { return object.IsActiveInHierarchy(); })
        .Operation("SetActive", &GameObject::SetActive);
}

}  // namespace engine
