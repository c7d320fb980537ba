// How long a level script's event takes to run, and how long a sound takes to
// synthesise when content is loaded.
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/Engine.h"
#include "engine/script/ScriptGraph.h"
#include "engine/script/ScriptMachine.h"
#include "engine/script/ScriptTypes.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

namespace {

// A small component with one field and one operation, which the script reaches by name instead of
// through C++ calls.
class Target : public engine::Behaviour {
public:
    bool locked = false;
    int color = 0;
    void SetColor(int value) { color = value; }

    // The names given here must match those in the graph's JSON: "Target" in the This node,
    // "locked" in SetMember and "SetColor" in CallOperation.
    static void Reflect(engine::TypeBuilder<Target>& type) {
        type.Name("Target")
            .Base<engine::Behaviour>()
            .Field("locked", &Target::locked)
            .Operation("SetColor", &Target::SetColor);
    }
};

// Reading a graph needs a resolver, but this graph names no object path, template or asset, so
// answering null to each lookup is enough.
class NoReferences final : public engine::ReferenceResolver {
public:
    engine::GameObject* FindByPath(std::string_view) const override { return nullptr; }
    engine::GameObject* FindTemplate(std::string_view) const override { return nullptr; }
    std::shared_ptr<engine::TrackedObject> FindAsset(std::string_view) const override { return nullptr; }
};

void BM_FireEventThroughMemberAndOperationNodes(benchmark::State& state) {
    engine::Engine engine;
    // The script's node types and Target are registered before the graph is read, because the read
    // context works from this registry.
    engine::RegisterScriptTypes(engine.Types());
    engine.Types().Register<Target>();
    auto graph = std::make_shared<engine::ScriptGraph>();
    const NoReferences references;
    std::vector<engine::ContentError> errors;
    engine::ReadContext context(engine.Types(), references, "bench", errors);
    graph->ReadNodes(nlohmann::json::parse(R"([
        {"id": "start", "type": "OnEvent", "event": "Entered"},
        {"id": "me", "type": "This", "component": "Target"},
        {"id": "lock", "type": "SetMember", "member": "locked", "value": true},
        {"id": "paint", "type": "CallOperation", "operation": "SetColor", "argument": 1}])"),
                     context, "/nodes");
    // Connections refer to nodes by id, so the nodes are read first. Control runs from start to
    // lock to paint, while the value of me supplies the object that lock and paint act on.
    graph->ReadConnections(nlohmann::json::parse(R"([
        {"from": "start.out", "to": "lock.in"}, {"from": "lock.out", "to": "paint.in"},
        {"from": "me.value", "to": "lock.object"}, {"from": "me.value", "to": "paint.object"}])"),
                           context, "/connections");
    engine::GameObject& object = engine.CreateObject("Trigger");
    Target& target = object.AddComponent<Target>();
    auto& machine = object.AddComponent<engine::ScriptMachine>();
    machine.graph = graph;
    for (auto _ : state) {
        // The name must equal the start node's event. One firing sets locked to true and then
        // color to 1.
        machine.Fire("Entered");
        benchmark::DoNotOptimize(target.color);
    }
}
BENCHMARK(BM_FireEventThroughMemberAndOperationNodes);

void BM_RenderHalfSecondNoiseSweep(benchmark::State& state) {
    engine::AudioClip clip;
    clip.waveform = engine::Waveform::Noise;
    clip.startPitch = 2000;
    clip.endPitch = 60;
    clip.duration = 0.5f;
    clip.noiseMix = 0.3f;
    // Half a second at 44,100 samples a second comes to 22,050 samples for each iteration.
    for (auto _ : state) benchmark::DoNotOptimize(clip.Render(44100));
}
BENCHMARK(BM_RenderHalfSecondNoiseSweep);

}  // namespace
