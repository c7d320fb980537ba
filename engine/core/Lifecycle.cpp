#include "engine/core/Lifecycle.h"

#include "engine/core/CoreServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guarded.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/reflect/TypeInfo.h"

#include <algorithm>
#include <string>

namespace engine {

namespace {

std::vector<Transform*> ChildrenOf(const GameObject& object) {
    const auto children = object.GetTransform().Children();
    return {children.begin(), children.end()};
}

bool ParentActive(const GameObject& object) {
    const Transform* parent = object.GetTransform().Parent();
    return !parent || parent->GetGameObject().IsActiveInHierarchy();
}

const std::string& TemplateName(GameObject& object) { return object.GetTransform().Root().GetGameObject().GetName(); }

}  // namespace

void Lifecycle::RefreshActive(GameObject& object) {
    const bool shouldBeActive = object.IsActiveSelf() && ParentActive(object) && !object.IsPrototype();
    if (shouldBeActive) {
        Activate(object);
    } else if (object.IsActiveInHierarchy()) {
        Deactivate(object);
    }
}

void Lifecycle::SetActive(GameObject& object, bool active) {
    if (active) {
        if (ParentActive(object)) Activate(object);
    } else if (object.IsActiveInHierarchy()) {
        Deactivate(object);
    }
}

// Parents before children; each component is created, then enabled. A step may
// change the hierarchy, so every call re-checks the state it relies on.
void Lifecycle::Activate(GameObject& object) {
    if (!object.IsActiveSelf() || object.released_) return;
    const bool wasActive = object.IsActiveInHierarchy();
    object.activeInHierarchy_ = true;
    if (!wasActive) {
        for (std::size_t i = 0; i < object.components_.size() && object.IsActiveInHierarchy(); ++i) {
            CreateAndEnable(*object.components_[i]);
        }
    }
    for (Transform* child : ChildrenOf(object)) {
        if (!object.IsActiveInHierarchy()) break;
        GameObject& childObject = child->GetGameObject();
        if (!childObject.IsActiveInHierarchy()) Activate(childObject);
    }
}

void Lifecycle::Deactivate(GameObject& object) {
    if (!object.IsActiveInHierarchy()) return;
    object.activeInHierarchy_ = false;
    // By index: a disable step may add components to the object.
    for (std::size_t i = 0; i < object.components_.size(); ++i) Disable(*object.components_[i]);
    core_.Routines().StopAllOf(object);
    for (Transform* child : ChildrenOf(object)) Deactivate(child->GetGameObject());
}

void Lifecycle::ComponentAdded(Component& component) {
    if (component.GetGameObject().IsActiveInHierarchy()) CreateAndEnable(component);
}

void Lifecycle::EnabledChanged(Component& component) {
    if (!component.created_ || !component.GetGameObject().IsActiveInHierarchy()) return;
    if (component.IsEnabled()) {
        CreateAndEnable(component);
    } else {
        Disable(component);
    }
}

void Lifecycle::CreateAndEnable(Component& component) {
    if (component.destroyRequested_) return;
    if (!component.created_) {
        component.created_ = true;
        const unsigned steps = component.GetType().steps;
        if (steps & kUpdateStep) updates_.push_back(&component);
        if (steps & kFixedUpdateStep) fixedUpdates_.push_back(&component);
        if (steps & kLateUpdateStep) lateUpdates_.push_back(&component);
        RunGuarded(component, kCreateStep, &Component::OnCreate, "OnCreate");
    }
    if (component.enabledState_ || !component.IsEnabled() || !component.GetGameObject().IsActiveInHierarchy()) return;
    component.enabledState_ = true;
    component.GetGameObject().GetScene().LiveStateChanged(component);
    if (!component.started_) {
        startsDue_ = true;
        if (!component.pendingStart_) {
            component.pendingStart_ = true;
            pendingStarts_.push_back(&component);
        }
    }
    RunGuarded(component, kEnableStep, &Component::OnEnable, "OnEnable");
}

void Lifecycle::Disable(Component& component) {
    if (!component.enabledState_) return;
    component.enabledState_ = false;
    component.GetGameObject().GetScene().LiveStateChanged(component);
    RunGuarded(component, kDisableStep, &Component::OnDisable, "OnDisable");
}

// Components that wait switched off are passed over until one of them is switched on or a
// new one waits: only then can a pass start anything. They keep their places meanwhile,
// so that whoever has waited longest still starts first.
void Lifecycle::RunStarts() {
    if (!startsDue_) return;
    startsDue_ = false;
    // The two lists trade storage from pass to pass, so a steady stream of new components
    // allocates nothing; a pass started from inside this one takes a fresh list.
    std::vector<Component*> waiting = std::move(spareStarts_);
    waiting.swap(pendingStarts_);
    Log& log = core_.GetLog();
    for (Component* component : waiting) {
        if (component->started_) continue;
        if (!component->enabledState_) {
            pendingStarts_.push_back(component);  // started when it is next enabled
            continue;
        }
        component->started_ = true;
        component->pendingStart_ = false;
        RunGuarded(log, *component, kStartStep, &Component::OnStart, "OnStart");
    }
    waiting.clear();
    spareStarts_ = std::move(waiting);
}

// A step that fails is reported, and what called it goes on: the rest of a pass, of an
// activation or of a destruction. The component's state was updated before the call. A step
// its type does not override is Component's empty one, so it is not called at all.
void Lifecycle::RunGuarded(Component& component, StepFlags overridden, void (Component::*step)(),
                           const char* stepName) {
    RunGuarded(core_.GetLog(), component, overridden, step, stepName);
}

void Lifecycle::RunGuarded(Log& log, Component& component, StepFlags overridden, void (Component::*step)(),
                           const char* stepName) {
    if ((component.GetType().steps & overridden) == 0) return;
    Guarded(
        log, [&] { (component.*step)(); }, [&] { return std::string(stepName) + " of " + Describe(component); });
}

// The guard is entered once per pass rather than once per component, and again after each
// failure for the rest of the pass; the step is fixed at compile time, so each call is a plain
// virtual call.
template <void (Component::*Step)()>
void Lifecycle::RunStep(std::vector<Component*>& list, const char* stepName) {
    Log& log = core_.GetLog();
    // Components created during this pass have not started and wait for the next one.
    const std::size_t count = list.size();
    std::size_t i = 0;
    // The place is kept in a local and handed out only before a call, so that the loop does not
    // read it back from memory for every component passed over.
    const auto runRest = [&] {
        const std::size_t end = count;
        for (std::size_t at = i; at < end; ++at) {
            Component* component = list[at];
            if (!component->started_ || !component->enabledState_) continue;
            i = at;
            (component->*Step)();
        }
        i = end;
    };
    const auto describe = [&] { return std::string(stepName) + " of " + Describe(*list[i]); };
    while (!Guarded(log, runRest, describe)) ++i;
}

void Lifecycle::RunUpdates() { RunStep<&Component::OnUpdate>(updates_, "OnUpdate"); }

void Lifecycle::RunFixedUpdates() { RunStep<&Component::OnFixedUpdate>(fixedUpdates_, "OnFixedUpdate"); }

void Lifecycle::RunLateUpdates() { RunStep<&Component::OnLateUpdate>(lateUpdates_, "OnLateUpdate"); }

// Templates are content that every later copy is made from; they stay whole.
void Lifecycle::RequestDestroy(GameObject& object) {
    if (object.IsPrototype()) {
        return core_.GetLog().Error("The template '" + TemplateName(object) + "' cannot be destroyed.");
    }
    if (object.IsBeingDestroyed()) return;
    object.destroyRequested_ = true;
    object.RefreshBeingDestroyed();
    objectsToDestroy_.push_back(&object);
}

void Lifecycle::RequestDestroy(Component& component) {
    if (component.GetGameObject().IsPrototype()) {
        return core_.GetLog().Error("A component of the template '" + TemplateName(component.GetGameObject()) +
                                    "' cannot be destroyed.");
    }
    if (component.destroyRequested_ || &component == &component.GetTransform()) return;
    component.destroyRequested_ = true;
    componentsToDestroy_.push_back(&component);
}

void Lifecycle::ProcessDestruction() {
    bool anyFinished = false;
    // Destroy steps may destroy more; keep going until nothing is left. As with the starts,
    // the lists waiting and being worked on trade storage, so that a frame's destructions
    // allocate nothing; a destruction begun inside this one takes fresh lists.
    while (HasPendingDestruction()) {
        anyFinished = true;
        std::vector<GameObject*> objects = std::move(spareObjects_);
        objects.swap(objectsToDestroy_);
        std::vector<Component*> components = std::move(spareComponents_);
        components.swap(componentsToDestroy_);
        for (GameObject* object : objects) {
            if (object->released_) continue;
            object->GetTransform().DetachFromParent();
            DisableTree(*object);
            DestroyTree(*object);
        }
        for (Component* component : components) {
            if (!component->GetGameObject().released_) FinishComponent(*component);
        }
        objects.clear();
        spareObjects_ = std::move(objects);
        components.clear();
        spareComponents_ = std::move(components);
    }
    if (!anyFinished) return;
    ForgetFinished();
    for (GameObject* owner : ownersOfFinishedComponents_) {
        if (!owner->released_) owner->DropFinishedComponents();
    }
    ownersOfFinishedComponents_.clear();
    core_.GetScene().FreeReleased();
}

void Lifecycle::DisableTree(GameObject& object) {
    object.activeInHierarchy_ = false;
    for (std::size_t i = 0; i < object.components_.size(); ++i) Disable(*object.components_[i]);
    for (Transform* child : ChildrenOf(object)) DisableTree(child->GetGameObject());
}

void Lifecycle::DestroyTree(GameObject& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) FinishComponent(*object.components_[i]);
    for (Transform* child : ChildrenOf(object)) DestroyTree(child->GetGameObject());
    object.GetScene().Release(object);
}

void Lifecycle::FinishComponent(Component& component) {
    if (component.finished_) return;
    component.destroyRequested_ = true;
    Disable(component);
    core_.Routines().StopAllOf(component);
    component.finished_ = true;
    ownersOfFinishedComponents_.push_back(&component.GetGameObject());
    if (component.created_) RunGuarded(component, kDestroyStep, &Component::OnDestroy, "OnDestroy");
}

// Drops every mention of finished components while their memory is still valid.
void Lifecycle::ForgetFinished() {
    for (auto* list : {&pendingStarts_, &updates_, &fixedUpdates_, &lateUpdates_}) {
        list->erase(std::remove_if(list->begin(), list->end(), [](const Component* c) { return c->finished_; }),
                    list->end());
    }
}

}  // namespace engine
