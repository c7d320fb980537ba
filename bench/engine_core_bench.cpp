// The costs the game pays most often in the engine core: copying a small template
// into the scene and destroying it again (every bullet, enemy and effect), one frame
// over a screenful of stepping components, and placing parts under moving units.
#include <benchmark/benchmark.h>

#include "engine/content/ResourceStore.h"
#include "engine/core/Behaviour.h"
#include "engine/Engine.h"
#include "engine/reflect/TypeRegistry.h"

#include <string>
#include <vector>

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 60;

// A little per-frame work: drift and wrap, reading the clock and the transform.
class Drifter : public Behaviour {
public:
    Vec3 velocity{0.5f, 1.5f, 0};

    void OnUpdate() override {
        Transform& transform = GetTransform();
        Vec3 position = transform.LocalPosition() + velocity * static_cast<float>(GetEngine().GetTime().DeltaTime());
        if (position.y > 10) position.y -= 20;
        transform.SetLocalPosition(position);
    }
    static void Reflect(TypeBuilder<Drifter>& type) {
        type.Name("Drifter").Base<Behaviour>().Field("velocity", &Drifter::velocity);
    }
};

// Plain data with references into its own hierarchy, remapped on every copy.
class Rig : public Component {
public:
    std::vector<Ref<Transform>> parts;
    Ref<Drifter> mover;
    std::string label = "rig";
    float health = 10;
    static void Reflect(TypeBuilder<Rig>& type) {
        type.Name("Rig")
            .Field("parts", &Rig::parts)
            .Field("mover", &Rig::mover)
            .Field("label", &Rig::label)
            .Field("health", &Rig::health);
    }
};

void RegisterBenchTypes(Engine& engine) {
    engine.Types().Register<Drifter>();
    engine.Types().Register<Rig>();
}

// Root, four arms of three segments each, and three loose leaves: 20 objects.
GameObject& BuildTemplate(Engine& engine) {
    Scene& prototypes = engine.Resources().Prototypes();
    GameObject& root = prototypes.NewObject("Unit");
    Rig& rig = root.AddComponent<Rig>();
    rig.mover = root.AddComponent<Drifter>();
    for (int arm = 0; arm < 4; ++arm) {
        GameObject& armObject = prototypes.NewObject("Arm" + std::to_string(arm), &root.GetTransform());
        armObject.AddComponent<Drifter>();
        rig.parts.emplace_back(armObject.GetTransform());
        for (int segment = 0; segment < 3; ++segment) {
            GameObject& segmentObject = prototypes.NewObject("Segment", &armObject.GetTransform());
            segmentObject.AddComponent<Rig>().parts.emplace_back(armObject.GetTransform());
        }
    }
    for (int leaf = 0; leaf < 3; ++leaf) prototypes.NewObject("Leaf", &root.GetTransform());
    return root;
}

void BM_InstantiateAndDestroyTemplate(benchmark::State& state) {
    Engine engine;
    RegisterBenchTypes(engine);
    const GameObject& unit = BuildTemplate(engine);
    for (auto _ : state) {
        GameObject& copy = engine.Instantiate(unit);
        engine.Destroy(copy);
        engine.Tick(0);  // the destruction happens at the end of the frame
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_InstantiateAndDestroyTemplate);

void BM_FrameOverSteppingComponents(benchmark::State& state) {
    Engine engine;
    RegisterBenchTypes(engine);
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        GameObject& object = engine.CreateObject("Mover");
        object.GetTransform().SetLocalPosition({static_cast<float>(i % 11) - 5, static_cast<float>(i % 20) - 10, 0});
        object.AddComponent<Drifter>();
    }
    engine.Tick(kFrame);  // first-frame steps out of the way
    for (auto _ : state) engine.Tick(kFrame);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameOverSteppingComponents)->Arg(2000);

// Most placements the physics step reads are of a part under a unit that moved since the last
// step: a turned, scaled root that only translates, with a collider part and its sprites below.
void BM_ChildPositionsUnderMovedParents(benchmark::State& state) {
    Engine engine;
    const int count = static_cast<int>(state.range(0));
    std::vector<Transform*> units;
    std::vector<const Transform*> parts;
    for (int i = 0; i < count; ++i) {
        Transform& unit = engine.CreateObject("Unit").GetTransform();
        unit.SetLocalPosition({static_cast<float>(i % 11) - 5, static_cast<float>(i % 20) - 10, 0});
        unit.SetLocalRotation(RotationZ(static_cast<float>(i % 8) * 45));
        unit.SetLocalScale({1.5f, 1.5f, 1});
        Transform& part = engine.CreateObject("Part", &unit).GetTransform();
        part.SetLocalPosition({0, 0.25f, 0});
        for (const char* sprite : {"White", "Black"}) engine.CreateObject(sprite, &unit);
        units.push_back(&unit);
        parts.push_back(&part);
    }
    const Vec3 step{0, -0.01f, 0};
    for (auto _ : state) {
        for (Transform* unit : units) unit->SetLocalPosition(unit->LocalPosition() + step);
        for (const Transform* part : parts) benchmark::DoNotOptimize(part->Position());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ChildPositionsUnderMovedParents)->Arg(200);

}  // namespace
}  // namespace engine
