#pragma once

#include <vector>

namespace engine {

class Behaviour;
class Component;
class CoreServices;
class GameObject;
class Log;
enum StepFlags : unsigned;

// The order in which components are created, enabled, started, stepped, disabled
// and destroyed. Everything runs in creation order; destruction is deferred to the
// end of the frame so that no step ever sees freed memory.
class Lifecycle {
public:
    explicit Lifecycle(CoreServices& core) : core_(core) {}

    // Brings a newly built or re-activated object (and its subtree) into the
    // active state its own flag and its parent allow.
    void RefreshActive(GameObject& object);
    void SetActive(GameObject& object, bool active);
    void ComponentAdded(Component& component);
    void EnabledChanged(Component& component);

    void RequestDestroy(GameObject& object);
    void RequestDestroy(Component& component);
    bool HasPendingDestruction() const { return !objectsToDestroy_.empty() || !componentsToDestroy_.empty(); }
    void ProcessDestruction();

    void RunStarts();
    void RunUpdates();
    void RunFixedUpdates();
    void RunLateUpdates();

private:
    void Activate(GameObject& object);
    void Deactivate(GameObject& object);
    void CreateAndEnable(Component& component);
    void Disable(Component& component);
    void DisableTree(GameObject& object);
    void DestroyTree(GameObject& object);
    void FinishComponent(Component& component);
    void ForgetFinished();
    template <void (Component::*Step)()>
    void RunStep(std::vector<Component*>& list, const char* stepName);
    void RunGuarded(Component& component, StepFlags overridden, void (Component::*step)(), const char* stepName);
    void RunGuarded(Log& log, Component& component, StepFlags overridden, void (Component::*step)(),
                    const char* stepName);

    CoreServices& core_;
    std::vector<Component*> pendingStarts_;
    std::vector<Component*> spareStarts_;
    // Whether a component waiting to start may be able to now.
    bool startsDue_ = false;
    std::vector<Component*> updates_;
    std::vector<Component*> fixedUpdates_;
    std::vector<Component*> lateUpdates_;
    std::vector<GameObject*> objectsToDestroy_;
    std::vector<GameObject*> spareObjects_;
    std::vector<Component*> componentsToDestroy_;
    std::vector<Component*> spareComponents_;
    std::vector<GameObject*> ownersOfFinishedComponents_;
};

}  // namespace engine
