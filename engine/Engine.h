#pragma once

#include "engine/audio/AudioQueue.h"
#include "engine/content/ProjectSettings.h"
#include "engine/core/CoreServices.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/HierarchyCloner.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Quat.h"
#include "engine/math/Random.h"
#include "engine/math/Vec3.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/AppDirectories.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/services/PlatformServices.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class ResourceStore;

// One running game: the clock, the running scene, the templates and every
// service the game reaches through its components. `Tick` runs one frame:
// fixed steps (each followed by contact detection), per-frame steps, timed
// routines, platform services (in unscaled time), delayed calls, late steps, then the end of the frame (deferred
// destructions, then a pending scene load); last, the input system reports the frame's end to its observer.
class Engine final : public CoreServices {
public:
    Engine();
    // An engine that reads its types from a table shared with other engines, so that a tool
    // making an engine per input (a fuzz target) registers the types once. The engine adds
    // its own types to the table; registering is the only change a table ever sees.
    explicit Engine(std::shared_ptr<TypeRegistry> types);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    void Tick(double realDelta);

    Time& GetTime() override { return time_; }
    const Time& GetTime() const { return time_; }
    Random& GetRandom() override { return random_; }
    Log& GetLog() override { return log_; }
    TypeRegistry& Types() { return *types_; }
    const TypeRegistry& Types() const override { return *types_; }
    ResourceStore& Resources() { return *resources_; }
    Scene& GetScene() override { return *scene_; }
    Lifecycle& GetLifecycle() override { return lifecycle_; }
    RoutineScheduler& Routines() override { return routines_; }
    DelayedCalls& Delayed() { return delayed_; }

    // A new active object at the top level or under a parent; its creation steps
    // run as components are added.
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);

    // Copies of a prototype or of a live object, with the creation steps of the
    // new active objects run inside the call.
    GameObject& Instantiate(const GameObject& original);
    GameObject& Instantiate(const GameObject& original, Vec3 position, Quat rotation);
    GameObject& Instantiate(const GameObject& original, Transform& parent);
    template <class T>
    T& Instantiate(const T& original) {
        return CopyOf(original, Instantiate(original.GetGameObject()));
    }
    template <class T>
    T& Instantiate(const T& original, Vec3 position, Quat rotation) {
        return CopyOf(original, Instantiate(original.GetGameObject(), position, rotation));
    }
    template <class T>
    T& Instantiate(const T& original, Transform& parent) {
        return CopyOf(original, Instantiate(original.GetGameObject(), parent));
    }

    void Destroy(GameObject& object) { lifecycle_.RequestDestroy(object); }
    void Destroy(Component& component) { lifecycle_.RequestDestroy(component); }

    // The scene is replaced at the end of the frame.
    void LoadScene(std::string name) { pendingScene_ = std::move(name); }
    // Replaces the scene now; for start-up, before the first frame.
    void LoadSceneNow(const std::string& name);

    RoutineHandle StartTask(Routine routine) { return routines_.Start(std::move(routine), nullptr); }

    ProjectSettings& Settings() { return settings_; }
    const ProjectSettings& Settings() const { return settings_; }
    void ApplySettings(ProjectSettings settings);

    PhysicsWorld& Physics() { return physics_; }
    InputSystem& Input() { return input_; }
    AudioQueue& Audio() { return audio_; }
    PlatformServices& Services() { return services_; }

    // The wall clock, for what depends on the calendar; tests put a FixedClock in its place.
    const Clock& GetClock() const { return *clock_; }
    template <class C, class... Args>
    C& UseClock(Args&&... args) {
        auto clock = std::make_unique<C>(std::forward<Args>(args)...);
        C& result = *clock;
        clock_ = std::move(clock);
        return result;
    }

    // Where files go; from the environment (AppDirectories::FromEnvironment) unless a front end
    // or a test sets others.
    const AppDirectories& Directories() const { return directories_; }
    void SetDirectories(AppDirectories directories) { directories_ = std::move(directories); }

private:
    Engine& GetEngine() override { return *this; }
    template <class T>
    static T& CopyOf(const T& original, GameObject& copy);
    GameObject& CloneDetached(const GameObject& original, Transform* parent);
    GameObject& Activated(GameObject& copy);
    void RunFixedStep();
    void EndFrame();
    void ReplaceScene(const std::string& name);
    void DestroyEverything();

    ProjectSettings settings_;
    Time time_;
    Random random_;
    Log log_;
    std::shared_ptr<TypeRegistry> types_;
    HierarchyCloner cloner_;
    Lifecycle lifecycle_;
    RoutineScheduler routines_;
    DelayedCalls delayed_;
    PhysicsWorld physics_;
    InputSystem input_;
    AudioQueue audio_;
    PlatformServices services_;
    std::unique_ptr<Clock> clock_;
    AppDirectories directories_;
    std::unique_ptr<ResourceStore> resources_;
    std::unique_ptr<Scene> scene_;
    std::optional<std::string> pendingScene_;
};

// The component of a copy that corresponds to `original`: the same type at the
// same place among the same object's components.
template <class T>
T& Engine::CopyOf(const T& original, GameObject& copy) {
    const auto components = original.GetGameObject().Components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (components[i].get() == &original) return static_cast<T&>(*copy.Components()[i]);
    }
    return *copy.GetComponent<T>();
}

}  // namespace engine
