/*
 * Checks a burst of particles through the primitives the render list draws rather than through the
 * emitter's internals. The fixture sets up an engine with a camera, a one-dot sprite and a seeded
 * random source; a test then creates an emitter, moves time on with Tick and compares what Drawn
 * returns. Activating the emitter's object is what starts the burst, so the seed and the emitter's
 * settings must be in place before that.
 */
#include "engine/render/ParticleEmitter.h"

#include "engine/Engine.h"
#include "engine/camera/Camera.h"
#include "engine/frame/BuildRenderList.h"
#include "engine/render/RenderTypes.h"
#include "tests/engine/math/MathTestUtil.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class ParticleEmitterTest : public ::testing::Test {
protected:
    ParticleEmitterTest() {
        RegisterRenderTypes(engine.Types());
        camera = &engine.CreateObject("Camera").AddComponent<Camera>();
        SpritePrimitive dot;
        dot.centre = {0, 0};
        dot.radius = 0.1f;
        dot.color = {1, 1, 1, 0.8f};
        sprite->SetPrimitives({dot});
        engine.GetRandom().SetSeed(7);
    }

    // Content sets an emitter up before it is created, so the burst sees its settings.
    ParticleEmitter& NewEmitter(Vec3 position) {
        GameObject& object = engine.CreateObject("Effect");
        object.SetActive(false);
        object.GetTransform().SetPosition(position);
        ParticleEmitter& emitter = object.AddComponent<ParticleEmitter>();
        emitter.SetSprite(sprite);
        emitter.SetCount(5);
        emitter.SetLifetime(1);
        emitter.SetSpeedRange(2, 4);
        emitter.SetColor({1, 0, 0, 1});
        object.SetActive(true);
        return emitter;
    }

    std::vector<RenderPrimitive> Drawn() { return BuildRenderList(engine.GetScene(), *camera).world; }

    Engine engine;
    Camera* camera = nullptr;
    std::shared_ptr<Sprite> sprite = std::make_shared<Sprite>();
};

TEST_F(ParticleEmitterTest, BurstsOnCreationAndFliesOutWithinTheSpeedRange) {
    NewEmitter({3, 4, 0});
    const auto atStart = Drawn();
    ASSERT_EQ(atStart.size(), 5u);
    for (const RenderPrimitive& particle : atStart) EXPECT_TRUE(test::Near(particle.centre, {3, 4}));

    // A quarter second at 2 to 4 units per second puts a particle 0.5 to 1 unit from the emitter;
    // the 1e-4 leaves room for float rounding.
    engine.Tick(0.25);
    for (const RenderPrimitive& particle : Drawn()) {
        const float distance = Distance(particle.centre, {3, 4});
        EXPECT_GE(distance, 2 * 0.25f - 1e-4f);
        EXPECT_LE(distance, 4 * 0.25f + 1e-4f);
    }
}

TEST_F(ParticleEmitterTest, FadesOverItsLifetimeThenDrawsNothing) {
    const ParticleEmitter& emitter = NewEmitter({});
    EXPECT_FLOAT_EQ(Drawn().at(0).color.a, 0.8f);
    // Two quarter seconds are half of the one-second lifetime, so the dot's alpha of 0.8 must have
    // fallen to 0.4. The other two ticks below complete the lifetime.
    engine.Tick(0.25);
    engine.Tick(0.25);
    EXPECT_NEAR(Drawn().at(0).color.a, 0.4f, 1e-5f);
    // The fade touches alpha alone: the white dot tinted by the emitter's red keeps a red of 1.
    EXPECT_EQ(Drawn().at(0).color.r, 1);
    engine.Tick(0.25);
    engine.Tick(0.25);
    EXPECT_TRUE(Drawn().empty());
    EXPECT_FALSE(emitter.IsPlaying());
}

TEST_F(ParticleEmitterTest, HoldsStillWhileTimeIsStopped) {
    NewEmitter({});
    engine.Tick(0.1);
    const auto before = Drawn();
    engine.GetTime().SetTimeScale(0);
    engine.Tick(0.1);
    const auto after = Drawn();
    ASSERT_EQ(before.size(), after.size());
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(before[i].centre, after[i].centre);
}

TEST_F(ParticleEmitterTest, TheSameSeedGivesTheSameBurst) {
    ParticleEmitter& emitter = NewEmitter({});
    engine.Tick(0.2);
    const auto first = Drawn();
    // Seed 7 is the fixture's own, so the second burst draws the same random numbers as the first.
    // The first particles still have 0.8 seconds to live here, so the equal sizes below also show
    // that Burst replaces them instead of adding to them.
    engine.GetRandom().SetSeed(7);
    emitter.Burst();
    engine.Tick(0.2);
    const auto second = Drawn();
    ASSERT_EQ(second.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(second[i].centre, first[i].centre);
        EXPECT_EQ(second[i].axisX, first[i].axisX);
    }
}

}  // namespace
}  // namespace engine
