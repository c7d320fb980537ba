// One collision step of a busy screen: 2,000 bullets and 200 boxes drifting over an 11 x 20
// portrait field, against Box2D 2.4 doing the same detection with sensor fixtures, and the same
// scene as collider components in an engine, to show what the component layer costs on top.
#include <benchmark/benchmark.h>
#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/math/MathConstants.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/CollisionWorld.h"
#include "engine/physics/Narrowphase.h"

namespace engine {
namespace {

constexpr float kFieldWidth = 11;
constexpr float kFieldHeight = 20;
constexpr float kStepSeconds = 1.0f / 60.0f;
constexpr int kPlayerBulletCount = 1000;
constexpr int kEnemyBulletCount = 1000;
constexpr int kEnemyCount = 199;

enum class Layer : std::uint32_t { PlayerBullets = 0, EnemyBullets = 1, Enemies = 2, Ship = 3 };

constexpr std::array<std::pair<Layer, Layer>, 3> kTouchingLayers = {{
    {Layer::PlayerBullets, Layer::Enemies},
    {Layer::EnemyBullets, Layer::Ship},
    {Layer::Enemies, Layer::Ship},
}};

LayerMatrix ShooterLayers() {
    LayerMatrix layers = LayerMatrix::NothingCollides();
    const auto index = [](Layer layer) { return static_cast<int>(layer); };
    for (const auto& [first, second] : kTouchingLayers) layers.Set(index(first), index(second), true);
    return layers;
}

ProjectSettings ShooterSettings() {
    ProjectSettings settings;
    settings.layers = {"PlayerBullets", "EnemyBullets", "Enemies", "Ship"};
    const auto name = [&](Layer layer) { return settings.layers[static_cast<std::size_t>(layer)]; };
    for (const auto& [first, second] : kTouchingLayers)
        settings.layerCollisions.emplace_back(name(first), name(second));
    return settings;
}

struct Mover {
    Layer layer = Layer::PlayerBullets;
    bool isBox = false;
    Vec2 position;
    Vec2 velocity;
    float radius = 0;  // circles
    Vec2 halfExtents;  // boxes
    float angle = 0;
    float angularVelocity = 0;
};

float Wrapped(float value, float size) {
    if (value < 0) return value + size;
    if (value >= size) return value - size;
    return value;
}

// Everything moves a little every step and wraps around the field, so the density never changes.
class ShooterScene {
public:
    ShooterScene() {
        Random random(2024);
        const auto addCircles = [&](Layer layer, int count, float minSpeed, float maxSpeed) {
            for (int i = 0; i < count; ++i) {
                Mover mover;
                mover.layer = layer;
                mover.position = RandomPoint(random);
                mover.velocity = RandomVelocity(random, minSpeed, maxSpeed);
                mover.radius = random.Range(0.1f, 0.3f);
                movers_.push_back(mover);
            }
        };
        const auto addBox = [&](Layer layer, float minSpeed, float maxSpeed) {
            Mover mover;
            mover.layer = layer;
            mover.isBox = true;
            mover.position = RandomPoint(random);
            mover.velocity = RandomVelocity(random, minSpeed, maxSpeed);
            mover.halfExtents = {random.Range(0.25f, 0.75f), random.Range(0.25f, 0.75f)};
            mover.angle = random.Range(-kPi, kPi);
            mover.angularVelocity = random.Range(-1.0f, 1.0f);
            movers_.push_back(mover);
        };
        addCircles(Layer::PlayerBullets, kPlayerBulletCount, 6, 10);
        addCircles(Layer::EnemyBullets, kEnemyBulletCount, 2, 5);
        for (int i = 0; i < kEnemyCount; ++i) addBox(Layer::Enemies, 0.5f, 2);
        addBox(Layer::Ship, 1, 3);
    }

    void Advance() {
        for (Mover& mover : movers_) {
            mover.position += mover.velocity * kStepSeconds;
            mover.position = {Wrapped(mover.position.x, kFieldWidth), Wrapped(mover.position.y, kFieldHeight)};
            mover.angle += mover.angularVelocity * kStepSeconds;
        }
    }

    const std::vector<Mover>& Movers() const { return movers_; }

private:
    static Vec2 RandomPoint(Random& random) {
        return {random.Range(0.0f, kFieldWidth), random.Range(0.0f, kFieldHeight)};
    }
    static Vec2 RandomVelocity(Random& random, float minSpeed, float maxSpeed) {
        const float heading = random.Range(-kPi, kPi);
        return Vec2{std::cos(heading), std::sin(heading)} * random.Range(minSpeed, maxSpeed);
    }

    std::vector<Mover> movers_;
};

Shape ShapeOf(const Mover& mover) {
    return mover.isBox ? Shape{WorldBox{mover.position, mover.halfExtents, mover.angle}}
                       : Shape{WorldCircle{mover.position, mover.radius}};
}

// Box2D's touching pairs split by what our narrowphase says of the same two shapes.
struct TouchingCensus {
    std::int64_t both = 0;
    std::int64_t onlyBox2d = 0;
    // Of those only Box2D counts, the ones whose true gap lies in (0, the pair's skin].
    std::int64_t onlyBox2dWithinSkin = 0;
};

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

class OurDetection {
public:
    // Returns the seconds spent placing the shapes and stepping.
    double Step(const ShooterScene& scene) {
        const Clock::time_point start = Clock::now();
        proxies_.clear();
        std::uint32_t id = 0;
        for (const Mover& mover : scene.Movers()) {
            proxies_.push_back({id++, static_cast<std::uint32_t>(mover.layer), ShapeOf(mover)});
        }
        world_.Step(proxies_, layers_);
        const double seconds = SecondsSince(start);
        touching_ +=
            static_cast<std::int64_t>(world_.Began().size()) - static_cast<std::int64_t>(world_.Ended().size());
        return seconds;
    }

    std::int64_t TouchingPairs() const { return touching_; }

private:
    LayerMatrix layers_ = ShooterLayers();
    CollisionWorld world_;
    std::vector<ShapeProxy> proxies_;
    std::int64_t touching_ = 0;
};

// Dynamic bodies with sensor fixtures, placed with SetTransform every step: Box2D finds and
// tracks the contacts but never pushes anything. Sleeping is off so that every contact is
// updated every step, as ours are.
class Box2dDetection {
public:
    explicit Box2dDetection(const ShooterScene& scene) : world_(b2Vec2(0, 0)) {
        world_.SetAllowSleeping(false);
        const LayerMatrix layers = ShooterLayers();
        for (const Mover& mover : scene.Movers()) {
            b2BodyDef bodyDef;
            bodyDef.type = b2_dynamicBody;
            bodyDef.position.Set(mover.position.x, mover.position.y);
            bodyDef.angle = mover.angle;
            bodyDef.userData.pointer = bodies_.size();
            b2Body* body = world_.CreateBody(&bodyDef);
            b2CircleShape circle;
            circle.m_radius = mover.radius;
            b2PolygonShape box;
            box.SetAsBox(mover.halfExtents.x, mover.halfExtents.y);
            b2FixtureDef fixtureDef;
            fixtureDef.shape = mover.isBox ? static_cast<const b2Shape*>(&box) : &circle;
            fixtureDef.isSensor = true;
            fixtureDef.filter.categoryBits = static_cast<std::uint16_t>(1u << static_cast<int>(mover.layer));
            fixtureDef.filter.maskBits =
                static_cast<std::uint16_t>(layers.CollisionMask(static_cast<int>(mover.layer)));
            body->CreateFixture(&fixtureDef);
            bodies_.push_back(body);
        }
    }

    // Returns the seconds spent in SetTransform and in b2World::Step.
    std::pair<double, double> Step(const ShooterScene& scene) {
        const Clock::time_point placing = Clock::now();
        for (std::size_t i = 0; i < bodies_.size(); ++i) {
            const Mover& mover = scene.Movers()[i];
            bodies_[i]->SetTransform(b2Vec2(mover.position.x, mover.position.y), mover.angle);
        }
        const double placingSeconds = SecondsSince(placing);
        const Clock::time_point stepping = Clock::now();
        world_.Step(kStepSeconds, 8, 3);
        return {placingSeconds, SecondsSince(stepping)};
    }

    std::int64_t TouchingPairs() {
        std::int64_t touching = 0;
        for (b2Contact* contact = world_.GetContactList(); contact; contact = contact->GetNext()) {
            touching += contact->IsTouching() ? 1 : 0;
        }
        return touching;
    }

    // Box2D gives every polygon a skin of b2_polygonRadius and counts two shapes as touching
    // when their skins meet, so a circle that stops short of a box by up to 0.01, or two boxes
    // up to 0.02 apart, touch for Box2D and not for us: the pairs that only Box2D counts should
    // all have a true gap within the skin. The gap is Box2D's own distance between the shapes
    // with the skin taken off.
    TouchingCensus Census(const ShooterScene& scene) {
        TouchingCensus census;
        for (b2Contact* contact = world_.GetContactList(); contact; contact = contact->GetNext()) {
            if (!contact->IsTouching()) continue;
            b2Fixture* a = contact->GetFixtureA();
            b2Fixture* b = contact->GetFixtureB();
            const Mover& moverA = scene.Movers()[a->GetBody()->GetUserData().pointer];
            const Mover& moverB = scene.Movers()[b->GetBody()->GetUserData().pointer];
            if (Overlaps(ShapeOf(moverA), ShapeOf(moverB))) {
                ++census.both;
                continue;
            }
            ++census.onlyBox2d;
            const float skin = b2_polygonRadius * static_cast<float>(moverA.isBox + moverB.isBox);
            const float gap = GapWithoutSkin(*a, *b);
            if (gap > 0 && gap < skin + 10.0f * b2_epsilon) ++census.onlyBox2dWithinSkin;
        }
        return census;
    }

private:
    static float GapWithoutSkin(const b2Fixture& a, const b2Fixture& b) {
        b2DistanceInput input;
        input.proxyA.Set(a.GetShape(), 0);
        input.proxyB.Set(b.GetShape(), 0);
        if (a.GetType() == b2Shape::e_polygon) input.proxyA.m_radius = 0;
        if (b.GetType() == b2Shape::e_polygon) input.proxyB.m_radius = 0;
        input.transformA = a.GetBody()->GetTransform();
        input.transformB = b.GetBody()->GetTransform();
        input.useRadii = true;
        b2SimplexCache cache;
        cache.count = 0;
        b2DistanceOutput output;
        b2Distance(&output, &cache, &input);
        return output.distance;
    }

    b2World world_;
    std::vector<b2Body*> bodies_;
};

// Stands for the game's contact handlers, which every bullet and enemy carries.
class ReportCounter final : public Component {
public:
    void OnTriggerEnter(Collider& /*other*/) override { ++*reports; }
    void OnTriggerExit(Collider& /*other*/) override { ++*reports; }
    void OnCollisionEnter(const Collision& /*collision*/) override { ++*reports; }

    static void Reflect(TypeBuilder<ReportCounter>& type) { type.Name("ReportCounter"); }

    std::int64_t* reports = nullptr;
};

// The scene as objects with collider components; the bullets are triggers, so both enter and exit
// reports flow. Moving the transforms is the scene's business and stays out of the timing: a step
// is the physics world placing every collider from its transform, the collision step and the
// reports to the objects.
class ComponentDetection {
public:
    explicit ComponentDetection(const ShooterScene& scene) {
        engine_.ApplySettings(ShooterSettings());
        engine_.Types().Register<ReportCounter>();
        for (const Mover& mover : scene.Movers()) {
            GameObject& object = engine_.CreateObject(mover.isBox ? "Box" : "Bullet");
            object.SetLayer(static_cast<int>(mover.layer));
            object.AddComponent<ReportCounter>().reports = &reports_;
            if (mover.isBox) {
                object.AddComponent<BoxCollider>().SetSize(mover.halfExtents * 2.0f);
            } else {
                auto& circle = object.AddComponent<CircleCollider>();
                circle.SetRadius(mover.radius);
                circle.SetTrigger(true);
            }
            transforms_.push_back(&object.GetTransform());
        }
    }

    double Step(const ShooterScene& scene) {
        for (std::size_t i = 0; i < transforms_.size(); ++i) {
            const Mover& mover = scene.Movers()[i];
            transforms_[i]->SetPositionAndRotation({mover.position.x, mover.position.y, 0},
                                                   RotationZ(mover.angle * kRadToDeg));
        }
        const Clock::time_point start = Clock::now();
        engine_.Physics().Step();
        return SecondsSince(start);
    }

    std::int64_t Reports() const { return reports_; }

private:
    std::int64_t reports_ = 0;
    Engine engine_;
    std::vector<Transform*> transforms_;
};

constexpr int kWarmUpSteps = 30;

void BM_CollisionWorldStep(benchmark::State& state) {
    ShooterScene scene;
    OurDetection ours;
    for (int i = 0; i < kWarmUpSteps; ++i) {
        scene.Advance();
        ours.Step(scene);
    }
    for (auto _ : state) {
        scene.Advance();
        state.SetIterationTime(ours.Step(scene));
    }
    state.counters["touching_pairs"] = static_cast<double>(ours.TouchingPairs());
}
BENCHMARK(BM_CollisionWorldStep)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_Box2dWorldStep(benchmark::State& state) {
    ShooterScene scene;
    Box2dDetection box2d(scene);
    for (int i = 0; i < kWarmUpSteps; ++i) {
        scene.Advance();
        box2d.Step(scene);
    }
    double placingSeconds = 0;
    for (auto _ : state) {
        scene.Advance();
        const auto [placing, stepping] = box2d.Step(scene);
        placingSeconds += placing;
        state.SetIterationTime(stepping);
    }
    state.counters["set_transform_us"] = benchmark::Counter(placingSeconds * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["touching_pairs"] = static_cast<double>(box2d.TouchingPairs());
}
BENCHMARK(BM_Box2dWorldStep)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Both on the same moving scene, step for step, so the ratio compares like with like.
void BM_CollisionWorldVersusBox2d(benchmark::State& state) {
    ShooterScene scene;
    OurDetection ours;
    Box2dDetection box2d(scene);
    for (int i = 0; i < kWarmUpSteps; ++i) {
        scene.Advance();
        ours.Step(scene);
        box2d.Step(scene);
    }
    double ourSeconds = 0;
    double box2dStepSeconds = 0;
    double box2dPlacingSeconds = 0;
    for (auto _ : state) {
        scene.Advance();
        const double our = ours.Step(scene);
        const auto [placing, stepping] = box2d.Step(scene);
        ourSeconds += our;
        box2dStepSeconds += stepping;
        box2dPlacingSeconds += placing;
        state.SetIterationTime(our);
    }
    const auto perStep = [](double seconds) {
        return benchmark::Counter(seconds * 1e6, benchmark::Counter::kAvgIterations);
    };
    state.counters["ours_us"] = perStep(ourSeconds);
    state.counters["box2d_step_us"] = perStep(box2dStepSeconds);
    state.counters["box2d_set_transform_us"] = perStep(box2dPlacingSeconds);
    state.counters["speedup_vs_step"] = box2dStepSeconds / ourSeconds;
    state.counters["speedup_vs_set_and_step"] = (box2dStepSeconds + box2dPlacingSeconds) / ourSeconds;
    state.counters["ours_touching"] = static_cast<double>(ours.TouchingPairs());
    state.counters["box2d_touching"] = static_cast<double>(box2d.TouchingPairs());
    // The counts differ by Box2D's polygon skin alone when only_box2d equals only_box2d_in_skin
    // and ours_touching equals touching_both (see Box2dDetection::Census).
    const TouchingCensus census = box2d.Census(scene);
    state.counters["touching_both"] = static_cast<double>(census.both);
    state.counters["only_box2d"] = static_cast<double>(census.onlyBox2d);
    state.counters["only_box2d_in_skin"] = static_cast<double>(census.onlyBox2dWithinSkin);
}
BENCHMARK(BM_CollisionWorldVersusBox2d)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Same scene and same steps as BM_CollisionWorldStep; the difference between the two is what the
// components add: transform reads, id bookkeeping and report dispatch.
void BM_PhysicsWorldStep(benchmark::State& state) {
    ShooterScene scene;
    ComponentDetection components(scene);
    for (int i = 0; i < kWarmUpSteps; ++i) {
        scene.Advance();
        components.Step(scene);
    }
    const std::int64_t reportsBefore = components.Reports();
    for (auto _ : state) {
        scene.Advance();
        state.SetIterationTime(components.Step(scene));
    }
    state.counters["reports_per_step"] = benchmark::Counter(static_cast<double>(components.Reports() - reportsBefore),
                                                            benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PhysicsWorldStep)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
