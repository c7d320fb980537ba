#include "engine/services/EngineServices.h"

#include "engine/content/ResourceStore.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {

// Until the engine owns its platform services as a member and updates them in
// its frame, they are kept with the engine's resources under a name that content
// names do not use, and a task updates them every frame.
class PlatformServicesHolder final : public Asset {
public:
    PlatformServices services;
};

constexpr const char* kHolderName = "#engine/platform-services";

Routine UpdateEveryFrame(Engine& engine, PlatformServices& services) {
    for (;;) {
        co_await WaitFrame{};
        services.Update(engine.GetTime().UnscaledDeltaTime());
    }
}

}  // namespace

PlatformServices& GetPlatformServices(Engine& engine) {
    ResourceStore& resources = engine.Resources();
    if (auto holder = resources.FindAsset<PlatformServicesHolder>(kHolderName)) return holder->services;
    auto holder = std::make_shared<PlatformServicesHolder>();
    resources.AddAsset(kHolderName, holder);
    engine.StartTask(UpdateEveryFrame(engine, holder->services));
    return holder->services;
}

}  // namespace engine
