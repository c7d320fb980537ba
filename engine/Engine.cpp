/*
 * Assembles the parts of a running game and drives them frame by frame. The constructor fills the
 * type table before creating the resource store and an unnamed empty scene. Tick then advances the
 * shared time and calls the subsystems in a fixed order, leaving destruction and scene replacement
 * to the end of the frame. New objects, copies and scene roots all go through the same two stages:
 * they are placed in the scene first and activated through the lifecycle afterwards.
 */
#include "engine/Engine.h"

#include "engine/audio/AudioTypes.h"
#include "engine/camera/CameraTypes.h"
#include "engine/content/ResourceStore.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/SystemClock.h"
#include "engine/render/RenderTypes.h"
#include "engine/script/ScriptTypes.h"
#include "engine/ui/UiTypes.h"

namespace engine {

Engine::Engine() : Engine(std::make_shared<TypeRegistry>()) {}

// Members initialise in the order the class declares them, so types_, time_ and log_ must stay
// declared ahead of the cloner and schedulers that take them here.
Engine::Engine(std::shared_ptr<TypeRegistry> types)
    : types_(std::move(types)),
      cloner_(*types_),
      lifecycle_(*this),
      routines_(time_, log_),
      delayed_(time_),
      clock_(std::make_unique<SystemClock>()),
      directories_(AppDirectories::FromEnvironment({})) {
    services_.ApplyPlatformOverride(log_);
    types_->Register<Transform>();
    types_->Register<GameObject>();
    types_->Register<Behaviour>();
    types_->Register<Asset>();
    types_->Register<Rigidbody>();
    types_->Register<BoxCollider>();
    types_->Register<CircleCollider>();
    RegisterRenderTypes(*types_);
    RegisterCameraTypes(*types_);
    RegisterUiTypes(*types_);
    RegisterAudioTypes(*types_);
    RegisterScriptTypes(*types_);
    physics_.ApplyLayers(settings_);
    resources_ = std::make_unique<ResourceStore>(*this);
    scene_ = std::make_unique<Scene>(*this, "", false);
}

Engine::~Engine() { DestroyEverything(); }

// What the directories below declare they need of the engine beyond CoreServices, each
// from the engine that runs the asking object.
PhysicsWorld& PhysicsWorldOf(CoreServices& core) { return core.GetEngine().Physics(); }
AudioQueue& AudioQueueOf(CoreServices& core) { return core.GetEngine().Audio(); }
const ProjectSettings& ProjectSettingsOf(CoreServices& core) { return core.GetEngine().Settings(); }
PlatformServices& PlatformServicesOf(CoreServices& core) { return core.GetEngine().Services(); }
InputSystem& InputSystemOf(CoreServices& core) { return core.GetEngine().Input(); }

// A frame may run no fixed step, one or several. Starts run before the loop, after each fixed step
// and again before the updates.
void Engine::Tick(double realDelta) {
    time_.BeginFrame(realDelta);
    lifecycle_.RunStarts();
    while (time_.BeginFixedStep()) RunFixedStep();
    lifecycle_.RunStarts();
    lifecycle_.RunUpdates();
    routines_.ResumeDue();
    services_.Update(time_.UnscaledDeltaTime());
    delayed_.RunDue();
    lifecycle_.RunLateUpdates();
    EndFrame();
    input_.ReportFrameEnd(realDelta);
}

void Engine::RunFixedStep() {
    lifecycle_.RunFixedUpdates();
    physics_.Step();
    time_.EndFixedStep();
    lifecycle_.RunStarts();
}

void Engine::EndFrame() {
    lifecycle_.ProcessDestruction();
    if (pendingScene_) {
        // The request is cleared before the replacement runs, so a LoadScene call made during it
        // stays pending for the next frame instead of being erased.
        const std::string name = std::move(*pendingScene_);
        pendingScene_.reset();
        ReplaceScene(name);
    }
}

GameObject& Engine::CreateObject(std::string name, Transform* parent) {
    GameObject& object = scene_->NewObject(std::move(name), parent);
    lifecycle_.RefreshActive(object);
    return object;
}

GameObject& Engine::CloneDetached(const GameObject& original, Transform* parent) {
    return cloner_.Clone(original, *scene_, parent);
}

GameObject& Engine::Activated(GameObject& copy) {
    lifecycle_.RefreshActive(copy);
    return copy;
}

GameObject& Engine::Instantiate(const GameObject& original) { return Activated(CloneDetached(original, nullptr)); }

// The pose is set between cloning and activation, so creation steps already see the final position
// and rotation.
GameObject& Engine::Instantiate(const GameObject& original, Vec3 position, Quat rotation) {
    GameObject& copy = CloneDetached(original, nullptr);
    copy.GetTransform().SetPositionAndRotation(position, rotation);
    return Activated(copy);
}

GameObject& Engine::Instantiate(const GameObject& original, Transform& parent) {
    return Activated(CloneDetached(original, &parent));
}

// Later lines read settings_ because the parameter has been moved from. Each call also reseeds the
// random generator.
void Engine::ApplySettings(ProjectSettings settings) {
    settings_ = std::move(settings);
    time_.SetFixedDeltaTime(settings_.fixedTimestep);
    random_.SetSeed(settings_.randomSeed);
    physics_.ApplyLayers(settings_);
}

void Engine::LoadSceneNow(const std::string& name) { ReplaceScene(name); }

// The lookup comes first, so an unknown name logs an error and leaves the running scene untouched.
void Engine::ReplaceScene(const std::string& name) {
    const SceneDescription* description = resources_->FindScene(name);
    if (!description) {
        log_.Error("Scene '" + name + "' is not in the content.");
        return;
    }
    for (GameObject* root : scene_->Roots()) {
        if (!root->SurvivesSceneLoads()) lifecycle_.RequestDestroy(*root);
    }
    lifecycle_.ProcessDestruction();
    scene_->SetName(name);
    // All roots are cloned before the first is activated: with roots A and B, B already exists
    // when A's creation steps run.
    const auto roots = cloner_.Clone(description->roots, *scene_, nullptr);
    for (GameObject* root : roots) lifecycle_.RefreshActive(*root);
}

// Unlike ReplaceScene, this also takes roots that survive scene loads.
void Engine::DestroyEverything() {
    for (GameObject* root : scene_->Roots()) lifecycle_.RequestDestroy(*root);
    lifecycle_.ProcessDestruction();
}

}  // namespace engine
