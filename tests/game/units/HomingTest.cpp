/*
 * Checks how a unit turns toward a target and how a homing component picks that target. The homing
 * searches within detectRadius and writes a target and a turn speed into UnitVelocityTurning on
 * the same object, which then swings the velocity held by UnitBase by at most that speed times the
 * frame's time. The first tests set target and speed by hand; the next place takers around a
 * bullet and read what its turning was handed. The last two fixtures change the scene in the
 * middle of a frame or compare with a plain circle query, so that a stale or shortcut search shows
 * up.
 */
#include "engine/math/Quat.h"
#include "game/units/AutoTargetFollowingBase.h"
#include "game/units/BulletAutoEnemyFollowing.h"
#include "game/units/BulletBase.h"
#include "game/units/UnitVelocityTurning.h"
#include "tests/engine/math/MathTestUtil.h"
#include "tests/game/units/UnitsTest.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <utility>
#include <vector>

namespace game::test {
namespace {

using engine::test::ExpectNear;

// The expected velocities below are written to three decimals, so a closer match cannot be asked
// for.
constexpr float kTolerance = 1e-3f;

// The bullet's homing with its search and acceptance test in reach of a test.
class OpenHoming : public BulletAutoEnemyFollowing {
public:
    using BulletAutoEnemyFollowing::DetectTarget;
    using BulletAutoEnemyFollowing::IsTargetOk;
    static void Reflect(engine::TypeBuilder<OpenHoming>& type) {
        type.Name("OpenHoming").Base<BulletAutoEnemyFollowing>();
    }
};

// Changes the scene between the physics step and the homing, as play can: runs
// before the bullets, moving, recolouring and switching off some takers, so that
// what the last step placed and what stands there now differ.
class Stirrer : public engine::Component {
public:
    // Plain pointers that are not cleared when a taker is destroyed, so the takers must stay alive
    // for as long as this updates.
    std::vector<DamageTakerBase*> takers;
    // Grows by one per update: successive updates stir differently, yet a run with the same
    // starting seed repeats exactly.
    std::uint32_t seed = 0;

    void OnUpdate() override {
        std::mt19937 random(seed++);
        for (DamageTakerBase* taker : takers) {
            // Half of the eight outcomes, 4 to 7, leave the taker as it is, so a good part of the
            // scene stays put in any one update.
            switch (random() % 8) {
                case 0: taker->GetTransform().SetPosition(taker->GetTransform().Position() + engine::Vec3{0.5f, -0.5f, 0.0f}); break;
                // Whatever is not white turns white, so a neutral third colour is lost the first
                // time this case strikes it.
                case 1: taker->SetHitType(taker->HitType() == EHitType::White ? EHitType::Black : EHitType::White); break;
                // A toggle, so a taker that was switched off can return in a later update.
                case 2: taker->GetGameObject().SetActive(!taker->GetGameObject().IsActiveSelf()); break;
                // One way: no case makes the collider solid again, and a search that leaves
                // triggers out loses this taker for good.
                case 3: taker->GetComponent<engine::CircleCollider>()->SetTrigger(true); break;
                default: break;
            }
        }
    }
    static void Reflect(engine::TypeBuilder<Stirrer>& type) { type.Name("Stirrer"); }
};

class HomingTest : public UnitsTest {
public:
    // An unactivated unit at the origin, so that only the turning changes it.
    UnitVelocityTurning& NewTurningUnit(engine::Vec2 velocity) {
        engine::GameObject& object = NewObject("Unit");
        object.AddComponent<UnitBase>().SetWorldVelocity(velocity);
        return object.AddComponent<UnitVelocityTurning>();
    }
    // Accepts any component of the unit, since the lookup goes through its object. The result is
    // used unchecked, so the object must carry a UnitBase.
    static engine::Vec2 VelocityOf(const engine::Component& component) {
        return component.GetComponent<UnitBase>()->WorldVelocity();
    }
    // A white player bullet at the origin, flying up at 10, homing at 90 degrees per second.
    BulletAutoEnemyFollowing& NewHomingBullet(float detectRadius) {
        engine::GameObject& object = NewObject("Bullet");
        object.SetLayer(Layer("PlayerBullet"));
        object.AddComponent<engine::CircleCollider>().SetRadius(0.1f);
        object.AddComponent<engine::Rigidbody>();
        object.AddComponent<UnitBase>().SetWorldVelocity({0.0f, 10.0f});
        object.AddComponent<UnitVelocityTurning>();
        // The white colour and the player camp are the defaults of BulletBase; nothing here sets
        // them, and the choice of acceptable takers below depends on them.
        object.AddComponent<BulletBase>();
        auto& homing = object.AddComponent<BulletAutoEnemyFollowing>();
        homing.turnSpeed = 90.0f;
        homing.detectRadius = detectRadius;
        return homing;
    }
    static UnitVelocityTurning& TurningOf(const engine::Component& component) {
        return *component.GetComponent<UnitVelocityTurning>();
    }
};

TEST_F(HomingTest, TurnsByAtMostTheTurnSpeedKeepingTheSpeed) {
    UnitVelocityTurning& turning = NewTurningUnit({0.0f, 10.0f});
    turning.SetTurnSpeed(90.0f);
    // Seen from the origin this lies exactly 90 degrees to the right of the velocity, far more
    // than one step can cover.
    turning.SetTarget({1000.0f, 0.0f});

    engine.Tick(0.1);

    // The step is 90 * 0.1 = 9 degrees: 10 * sin 9 = 1.564 and 10 * cos 9 = 9.877, so the length
    // is still 10. The unit's up axis has to follow the same 9 degrees.
    ExpectNear(VelocityOf(turning), {1.564f, 9.877f}, kTolerance);
    const engine::Vec3 up = turning.GetTransform().Up();
    ExpectNear(engine::XY(up), {std::sin(9.0f * 3.14159265f / 180.0f), std::cos(9.0f * 3.14159265f / 180.0f)},
               kTolerance);
}

TEST_F(HomingTest, HeadingWithinOneStepLandsOnTheTargetDirection) {
    UnitVelocityTurning& turning = NewTurningUnit({0.0f, 10.0f});
    turning.SetTurnSpeed(90.0f);
    // Five degrees away with a step of nine: the turn must stop on the direction and not swing
    // four degrees past it.
    const engine::Vec2 direction = engine::Rotated({0.0f, 1.0f}, 5.0f);
    turning.SetTarget(direction * 50.0f);

    engine.Tick(0.1);

    // The target is 50 away, but the speed stays at 10; distance has no part in it.
    ExpectNear(VelocityOf(turning), direction * 10.0f, kTolerance);
}

TEST_F(HomingTest, TurnsTheShorterWayAndLeavesRotationAloneWhenAsked) {
    UnitVelocityTurning& turning = NewTurningUnit({0.0f, 10.0f});
    turning.setRotation = false;
    turning.SetTurnSpeed(90.0f);
    // Just below the horizontal, which makes it about 90.06 degrees to the left and 269.94 to the
    // right. Turning left gives the negative x expected below.
    turning.SetTarget({-1000.0f, -1.0f});

    engine.Tick(0.1);

    ExpectNear(VelocityOf(turning), {-1.564f, 9.877f}, kTolerance);
    EXPECT_EQ(turning.GetTransform().Rotation(), engine::Quat::Identity());
}

TEST_F(HomingTest, StandingUnitStaysStandingAndZeroTurnSpeedFliesStraight) {
    UnitVelocityTurning& standing = NewTurningUnit({});
    standing.SetTurnSpeed(90.0f);
    standing.SetTarget({5.0f, 5.0f});
    UnitVelocityTurning& straight = NewTurningUnit({0.0f, 10.0f});
    // No SetTurnSpeed here: this half relies on a turning that starts with a speed of zero.
    straight.SetTarget({5.0f, 0.0f});

    engine.Tick(0.1);

    // Compared exactly, since normalising a zero velocity could otherwise slip in a NaN.
    EXPECT_EQ(VelocityOf(standing), engine::Vec2{});
    EXPECT_EQ(VelocityOf(straight), (engine::Vec2{0.0f, 10.0f}));
}

// The turn as it was first written, in quaternions all the way; the turning may take shortcuts
// but must land on the very same floats, near the step's edge and far from it alike, and so must
// the facing it gives the unit.
TEST_F(HomingTest, TurnsToTheBitAsTheQuaternionTurnDoes) {
    // Expresses a direction as the rotation about the forward axis that carries up onto it, so
    // that two directions can be compared and turned as quaternions.
    auto heading = [](engine::Vec2 direction) {
        return engine::LookRotation(engine::Vec3::Forward(), engine::ToVec3(engine::Normalized(direction)));
    };
    constexpr float kTurnSpeed = 180.0f;
    // A fixed seed, so a failing case comes back on the next run.
    std::mt19937 random(31);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    // Keeps the starting velocity, because the tick overwrites the one in the unit and the
    // expectation is worked out afterwards.
    struct Case {
        engine::Vec2 velocity;
        engine::Vec2 target;
        UnitVelocityTurning* turning;
    };
    std::vector<Case> cases;
    auto add = [&](engine::Vec2 velocity, engine::Vec2 target) {
        UnitVelocityTurning& turning = NewTurningUnit(velocity);
        turning.SetTurnSpeed(kTurnSpeed);
        turning.SetTarget(target);
        cases.push_back({velocity, target, &turning});
    };
    // Used just to place cases around the edge between landing on the target and falling short;
    // the expectation takes the engine's own frame time.
    const float step = static_cast<float>(kFrame) * kTurnSpeed;
    // Apart by the step and by hairs around it, at lengths from tiny to huge, and by anything.
    for (const float apart : {0.0f, 1e-6f, 0.5f, step - 0.02f, step - 0.011f, step - 0.01f, step - 0.009f, step - 1e-4f,
                              step, step + 1e-4f, step + 0.01f, 90.0f, 179.9f, 180.0f}) {
        // Squaring 1e-20 gives 1e-40, below the smallest normal float, while 1e18 squared still
        // fits at 1e36. A shortcut that works with squared lengths is strained at the small end
        // first.
        for (const float scale : {1e-20f, 1e-12f, 1e-3f, 1.0f, 37.0f, 1e12f, 1e18f}) {
            for (const float sign : {1.0f, -1.0f}) {
                const float start = 360.0f * unit(random);
                // The added 0.1 keeps the velocity away from zero; standing units have their own
                // cases further down.
                const engine::Vec2 velocity = engine::Rotated({0.0f, 10.0f * unit(random) + 0.1f}, start);
                // The units stand at the origin, so a target position is also the direction to it.
                // The sign puts the target on either side of the heading.
                add(velocity, engine::Rotated({0.0f, scale}, start + sign * apart));
            }
        }
    }
    for (int i = 0; i < 300; ++i) {
        add(engine::Rotated({0.0f, 20.0f * unit(random)}, 360.0f * unit(random)),
            engine::Rotated({0.0f, 10.0f * unit(random)}, 360.0f * unit(random)));
    }
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Each odd value is tried once as the velocity and once as the target. The last one is a zero
    // with a negative sign on y, which compares equal to the first but has other bits.
    for (const engine::Vec2 odd : {engine::Vec2{}, engine::Vec2{nan, 1.0f}, engine::Vec2{inf, 0.0f}, engine::Vec2{0.0f, -0.0f}}) {
        add(odd, {1.0f, 1.0f});
        add({0.0f, 1.0f}, odd);
    }

    engine.Tick(kFrame);

    // Comparing bits rather than floats lets a NaN match the same NaN, and tells -0 from +0, which
    // == would do neither of.
    const auto bits = [](engine::Vec2 v) { return std::array{std::bit_cast<std::uint32_t>(v.x), std::bit_cast<std::uint32_t>(v.y)}; };
    // Worked out from the time the engine reports for the tick, as a difference in the last bit
    // here would already fail the comparison.
    const float turnedBy = static_cast<float>(engine.GetTime().DeltaTime()) * kTurnSpeed;
    for (const Case& turn : cases) {
        const engine::Quat turned = engine::RotateTowards(heading(turn.velocity), heading(turn.target), turnedBy);
        // The turned heading carries up onto the new direction; multiplying by the old length
        // restores the speed.
        const engine::Vec2 expected = engine::XY(turned * engine::Vec3::Up()) * engine::Length(turn.velocity);
        EXPECT_EQ(bits(VelocityOf(*turn.turning)), bits(expected)) << turn.velocity << " toward " << turn.target;
        // The facing is derived from the velocity after the turn, not from the turned quaternion,
        // whose bits may differ.
        const engine::Quat facing = engine::FromToRotation(engine::Vec3::Up(), engine::ToVec3(engine::Normalized(expected)));
        const engine::Quat faced = turn.turning->GetTransform().Rotation();
        EXPECT_EQ((std::array{bits({faced.x, faced.y}), bits({faced.z, faced.w})}),
                  (std::array{bits({facing.x, facing.y}), bits({facing.z, facing.w})}))
            << turn.velocity << " toward " << turn.target;
    }
}

TEST_F(HomingTest, ChasesTheNearestTakerItCouldDamage) {
    BulletAutoEnemyFollowing& homing = NewHomingBullet(5.0f);
    // The three nearer takers each fail on one count: the bullet's own colour, its own camp, and
    // the tag for taking no damage. The first that fits is 3 away, and the last, at 4, loses on
    // distance.
    NewTaker({1.0f, 0.0f}, EUnitCamp::Monster, EHitType::White);
    NewTaker({0.0f, 2.0f}, EUnitCamp::Player, EHitType::Black);
    NewTaker({-2.0f, 0.0f}, EUnitCamp::Monster, EHitType::Black).unitTag = UnitTag::TakeZeroDamage;
    NewTaker({3.0f, 0.0f}, EUnitCamp::Monster, EHitType::Black);
    NewTaker({4.0f, 0.0f}, EUnitCamp::Monster, EHitType::Neural);

    engine.Tick(kFrame);

    EXPECT_EQ(TurningOf(homing).Target(), (engine::Vec2{3.0f, 0.0f}));
    EXPECT_FLOAT_EQ(TurningOf(homing).TurnSpeed(), 90.0f);
}

TEST_F(HomingTest, NoAcceptableTakerSetsTheTurnSpeedToZero) {
    BulletAutoEnemyFollowing& homing = NewHomingBullet(5.0f);
    DamageTakerBase& enemy = NewTaker({3.0f, 0.0f}, EUnitCamp::Monster, EHitType::Black);
    // This first search has to succeed, so that the zero speed checked later is a change and not
    // the starting value.
    engine.Tick(kFrame);
    ASSERT_FLOAT_EQ(TurningOf(homing).TurnSpeed(), 90.0f);

    // Now the bullet's own colour, which makes the sole candidate unacceptable.
    enemy.SetHitType(EHitType::White);
    engine.Tick(kFrame);

    EXPECT_FLOAT_EQ(TurningOf(homing).TurnSpeed(), 0.0f);
    // A failed search leaves the old target in place; the zero turn speed is what stops the bullet
    // from chasing it.
    EXPECT_EQ(TurningOf(homing).Target(), (engine::Vec2{3.0f, 0.0f}));
}

TEST_F(HomingTest, ZeroRadiusSearchesNothingAndKeepsTheTurnSpeed) {
    BulletAutoEnemyFollowing& homing = NewHomingBullet(0.0f);
    NewTaker({1.0f, 0.0f}, EUnitCamp::Monster, EHitType::Black);
    // Values the homing would not write itself: a successful search would set 90 and a failed one
    // 0, so 30 shows that neither took place.
    TurningOf(homing).SetTurnSpeed(30.0f);
    TurningOf(homing).SetTarget({0.0f, 100.0f});

    engine.Tick(kFrame);

    EXPECT_FLOAT_EQ(TurningOf(homing).TurnSpeed(), 30.0f);
    EXPECT_EQ(TurningOf(homing).Target(), (engine::Vec2{0.0f, 100.0f}));
}

TEST_F(HomingTest, TiesGoToTheColliderTheQueryReportsFirst) {
    BulletAutoEnemyFollowing& homing = NewHomingBullet(5.0f);
    NewTaker({0.0f, 2.0f}, EUnitCamp::Monster, EHitType::Black);
    NewTaker({2.0f, 0.0f}, EUnitCamp::Monster, EHitType::Black);
    engine.Tick(kFrame);

    std::array<engine::Collider*, 8> found{};
    // Asks the same question after the tick, so the test does not assume which of the two takers,
    // both 2 away, is reported first.
    const std::size_t count =
        engine.Physics().OverlapCircle({}, 5.0f, engine::ContactFilter{1u << Layer("Enemy"), true}, found);
    ASSERT_EQ(count, 2u);
    EXPECT_EQ(TurningOf(homing).Target(), engine::XY(found[0]->GetTransform().Position()));
}

// More candidates than the search buffer starts with: the nearest must still be found.
TEST_F(HomingTest, CrowdedSearchStillFindsTheNearest) {
    BulletAutoEnemyFollowing& homing = NewHomingBullet(20.0f);
    // Eight columns from -3.5 to 3.5 and five rows from 2 to 6. The farthest is about 6.9 away, so
    // these forty unacceptable takers are all nearer than the two that fit.
    for (int i = 0; i < 40; ++i) {
        NewTaker({static_cast<float>(i % 8) - 3.5f, 2.0f + static_cast<float>(i / 8)}, EUnitCamp::Monster,
                 EHitType::White);
    }
    // About 14.1 away and made before the one at 9, so taking the first acceptable taker would
    // give the wrong answer.
    NewTaker({10.0f, -10.0f}, EUnitCamp::Monster, EHitType::Black);
    NewTaker({0.0f, -9.0f}, EUnitCamp::Monster, EHitType::Black);

    engine.Tick(kFrame);

    EXPECT_EQ(TurningOf(homing).Target(), (engine::Vec2{0.0f, -9.0f}));
}

// The base finder on a body whose own collider is nearest: it picks the other one.
TEST_F(HomingTest, NeverTargetsItsOwnRigidBody) {
    engine::GameObject& body = NewObject("Body");
    body.AddComponent<engine::Rigidbody>();
    body.AddComponent<engine::CircleCollider>();
    // Belongs to the body through its parent. At 0.5 it is nearer than the other object at 4, so
    // leaving out the finder's own collider alone would not be enough.
    engine::GameObject& part = NewObject("Part", {0.5f, 0.0f});
    part.GetTransform().SetParent(&body.GetTransform());
    part.AddComponent<engine::CircleCollider>();
    body.AddComponent<UnitBase>().SetWorldVelocity({0.0f, 1.0f});
    body.AddComponent<UnitVelocityTurning>();
    auto& finder = body.AddComponent<AutoTargetFollowingBase>();
    finder.turnSpeed = 10.0f;
    finder.detectRadius = 10.0f;
    engine::GameObject& other = NewObject("Other", {4.0f, 0.0f});
    other.AddComponent<engine::CircleCollider>();

    engine.Tick(kFrame);

    EXPECT_EQ(TurningOf(finder).Target(), (engine::Vec2{4.0f, 0.0f}));
    EXPECT_FLOAT_EQ(TurningOf(finder).TurnSpeed(), 10.0f);
}

TEST_F(HomingTest, FilterNamesTheLayersToSearch) {
    ContactFilterSettings settings{.layers = {"Enemy", "Nowhere"}, .useTriggers = false};
    const engine::ContactFilter filter = settings.Resolve(engine.Settings(), engine.GetLog(), "Bullet");
    EXPECT_EQ(filter.layerMask, 1u << Layer("Enemy"));
    EXPECT_FALSE(filter.useTriggers);

    // Resolved when the homing is created, so the report names the object that carries it.
    engine::GameObject& seeker = NewObject("Seeker");
    // Inactive while it is put together, so that the filter is already set when the creation step
    // resolves it.
    seeker.SetActive(false);
    seeker.AddComponent<UnitBase>();
    seeker.AddComponent<UnitVelocityTurning>();
    seeker.AddComponent<AutoTargetFollowingBase>().filter = settings;
    seeker.SetActive(true);
    EXPECT_EQ(
        capture->Messages(),
        (std::vector<std::string>{"'Bullet': the contact filter names the unknown layer 'Nowhere'; it is left out.",
                                  "'Seeker': the contact filter names the unknown layer 'Nowhere'; it is left out."}));

    // No layer names means every layer, all 32 bits set, and not an empty mask.
    const engine::ContactFilter everything = ContactFilterSettings{}.Resolve(engine.Settings(), engine.GetLog(), "");
    EXPECT_EQ(everything.layerMask, ~std::uint32_t{0});
    EXPECT_TRUE(everything.useTriggers);
}

// Changes the takers once, in the frame after the one it is made in, between the updates of
// the bullets made before it and those made after it.
class MidFrameChange : public engine::Component {
public:
    std::function<void()> change;
    // False until the first update has passed, which leaves one undisturbed frame to compare with.
    bool armed = false;

    void OnUpdate() override {
        // Emptied before the call, so the change runs once, and the callable no longer depends on
        // this member while it alters the scene.
        if (armed && change) std::exchange(change, nullptr)();
        armed = true;
    }
    static void Reflect(engine::TypeBuilder<MidFrameChange>& type) { type.Name("MidFrameChange"); }
};

// One change to the near body, with the state it starts from and whether a bullet that searches
// afterwards should choose it.
struct TakerChange {
    const char* name;
    bool bodyStartsWithTaker;
    // Handed the engine and the near body; the far taker stays as it is.
    std::function<void(engine::Engine&, engine::GameObject&)> apply;
    bool nearIsChosenAfter;
};

// Found by GoogleTest through the argument's namespace; without it a failure would print the
// parameter as raw bytes.
void PrintTo(const TakerChange& change, std::ostream* out) { *out << change.name; }

// The acceptance test keeps each collider's taker; a bullet that searches after a change to the
// components of a body, in the same frame as one that searched before it, must see the change.
class HomingTakerChangeTest : public HomingTest, public testing::WithParamInterface<TakerChange> {
public:
    HomingTakerChangeTest() { engine.Types().Register<MidFrameChange>(); }
};

TEST_P(HomingTakerChangeTest, ASearchLaterInTheFrameSeesTheChangedTakers) {
    const TakerChange& change = GetParam();
    // Built by hand because one of the cases needs the body to start as a collider without a
    // taker.
    engine::GameObject& near = NewObject("Near", {1.0f, 0.0f});
    near.SetLayer(Layer("Enemy"));
    near.AddComponent<engine::CircleCollider>().SetRadius(0.5f);
    if (change.bodyStartsWithTaker) {
        auto& taker = near.AddComponent<DamageTakerBase>();
        taker.unitCamp = EUnitCamp::Monster;
        taker.hitType = EHitType::Black;
    }
    // Acceptable throughout, so a bullet that may not choose the near body still has something to
    // choose.
    DamageTakerBase& far = NewTaker({3.0f, 0.0f}, EUnitCamp::Monster, EHitType::Black);
    // The order of creation matters from here on: one bullet, then the changer, then the other
    // bullet, which is the order their updates are expected in.
    BulletAutoEnemyFollowing& before = NewHomingBullet(5.0f);
    auto& changer = NewObject("Changer").AddComponent<MidFrameChange>();
    // Captures by reference, which holds because both ticks run before this function returns.
    changer.change = [&] { change.apply(engine, near); };
    BulletAutoEnemyFollowing& after = NewHomingBullet(5.0f);
    // One of the changes loads a scene in the middle of the frame; without this the load would
    // take the test's own objects with it.
    for (engine::GameObject* object : {&near, &far.GetGameObject(), &before.GetGameObject(), &changer.GetGameObject(),
                                       &after.GetGameObject()}) {
        object->SetSurvivesSceneLoads(true);
    }
    const engine::Vec2 nearSpot{1.0f, 0.0f};
    const engine::Vec2 farSpot{3.0f, 0.0f};
    const engine::Vec2 chosenBefore = change.bodyStartsWithTaker ? nearSpot : farSpot;
    // Arms the changer and lets both bullets search the unchanged scene. Whatever the acceptance
    // test remembers about the near body is remembered here.
    engine.Tick(kFrame);
    ASSERT_EQ(TurningOf(after).Target(), chosenBefore);

    // The first bullet searches, the change is applied, then the second bullet searches, all
    // within this one tick.
    engine.Tick(kFrame);

    // This bullet had already searched when the change came, so it still holds the earlier choice.
    EXPECT_EQ(TurningOf(before).Target(), chosenBefore);
    EXPECT_EQ(TurningOf(after).Target(), change.nearIsChosenAfter ? nearSpot : farSpot);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, HomingTakerChangeTest,
    testing::Values(TakerChange{"TakerAddedToABareBody", false,
                                [](engine::Engine&, engine::GameObject& near) {
                                    // The searches so far have met this collider without a taker;
                                    // an answer remembered from then would keep the second bullet
                                    // on the far one.
                                    auto& taker = near.AddComponent<DamageTakerBase>();
                                    taker.unitCamp = EUnitCamp::Monster;
                                    taker.hitType = EHitType::Black;
                                },
                                true},
                    // The load finishes the destruction at once, in the middle of the frame.
                    TakerChange{"TakerRemovedByASceneLoadTheBodySurvives", true,
                                [](engine::Engine& engine, engine::GameObject& near) {
                                    engine.Destroy(*near.GetComponent<DamageTakerBase>());
                                    engine.LoadSceneNow("Empty");
                                },
                                false}),
    [](const testing::TestParamInfo<TakerChange>& info) { return std::string(info.param.name); });

// The search as it was first written: one circle query per bullet, then the
// nearest acceptable collider in the order the query reports them. The homing
// must choose exactly what it chooses, ties and all, on a crowded random scene
// that changes between the physics step and the search.
class HomingAgainstQueryTest : public HomingTest, public testing::WithParamInterface<std::uint32_t> {
public:
    HomingAgainstQueryTest() {
        engine.Types().Register<OpenHoming>();
        engine.Types().Register<Stirrer>();
    }

    OpenHoming& NewOpenHoming(engine::Vec2 position, EHitType colour, float detectRadius) {
        engine::GameObject& object = NewObject("Bullet", position);
        // Inactive until camp, colour and filter are set, because the filter is resolved in the
        // creation step.
        object.SetActive(false);
        object.SetLayer(Layer("PlayerBullet"));
        object.AddComponent<engine::CircleCollider>().SetRadius(0.1f);
        object.AddComponent<engine::Rigidbody>();
        object.AddComponent<UnitBase>().SetWorldVelocity({0.0f, 10.0f});
        object.AddComponent<UnitVelocityTurning>();
        auto& bullet = object.AddComponent<BulletBase>();
        bullet.hitType = colour;
        bullet.unitCamp = EUnitCamp::Player;
        auto& homing = object.AddComponent<OpenHoming>();
        homing.turnSpeed = 90.0f;
        homing.detectRadius = detectRadius;
        homing.filter = kFilter;
        object.SetActive(true);
        return homing;
    }

    // The reference answer: the transform of the nearest acceptable collider, or null when there
    // is none in reach.
    engine::Transform* QueriedTarget(OpenHoming& homing) {
        const engine::ContactFilter filter = kFilter.Resolve(engine.Settings(), engine.GetLog(), "");
        // Well above the 120 takers, 40 bullets and one bare circle in the scene, so the query is
        // not cut short.
        std::vector<engine::Collider*> found(1024);
        const engine::Vec2 position = engine::XY(homing.GetTransform().Position());
        const std::size_t count = engine.Physics().OverlapCircle(position, homing.detectRadius, filter, found);
        engine::Transform* best = nullptr;
        float bestDistance = std::numeric_limits<float>::max();
        for (std::size_t i = 0; i < count; ++i) {
            // Measured to the object's position, not to the edge of its circle: a collider can
            // overlap the search circle while its position lies outside.
            const float distance = engine::Distance(engine::XY(found[i]->GetTransform().Position()), position);
            // Strictly less, so of two at the same distance the one reported first stays chosen.
            if (distance < bestDistance && homing.IsTargetOk(*found[i])) {
                bestDistance = distance;
                best = &found[i]->GetTransform();
            }
        }
        return best;
    }

    // The bullets' layer is searched too, so their own circles come up as candidates to be judged.
    // Triggers are left out, which is how a stirred taker can drop out of the search.
    inline static const ContactFilterSettings kFilter{.layers = {"Enemy", "PlayerBullet"}, .useTriggers = false};
};

TEST_P(HomingAgainstQueryTest, ChoosesWhatAQueryPerBulletChooses) {
    std::mt19937 random(GetParam());
    // Half steps from -6 to 6: a draw of 7 gives (7 - 12) * 0.5 = -2.5. On so coarse a grid equal
    // distances are common, which puts the order of ties to the test.
    auto coordinate = [&] { return static_cast<float>(static_cast<int>(random() % 25) - 12) * 0.5f; };
    // Made before the bullets so that its update comes before their searches.
    auto& stirrer = NewObject("Stirrer").AddComponent<Stirrer>();
    stirrer.seed = GetParam();
    for (int i = 0; i < 120; ++i) {
        const EUnitCamp camp = random() % 4 == 0 ? EUnitCamp::Player : EUnitCamp::Monster;
        DamageTakerBase& taker = NewTaker({coordinate(), coordinate()}, camp, static_cast<EHitType>(random() % 3), 1000);
        if (random() % 6 == 0) taker.unitTag = UnitTag::TakeZeroDamage;
        if (random() % 5 == 0) taker.GetComponent<engine::CircleCollider>()->SetTrigger(true);
        // Some takers hang below another object, so colliders on child objects are covered as
        // well.
        if (random() % 7 == 0) taker.GetTransform().SetParent(&stirrer.GetTransform());
        stirrer.takers.push_back(&taker);
    }
    NewObject("Bare", {coordinate(), coordinate()}).AddComponent<engine::CircleCollider>().SetRadius(0.3f);
    std::vector<engine::Ref<OpenHoming>> bullets;
    for (int i = 0; i < 40; ++i) {
        const EHitType colour = random() % 2 ? EHitType::White : EHitType::Black;
        // Radii run from 1 to 8, so some bullets find little or nothing and others have a crowd to
        // choose from.
        bullets.emplace_back(NewOpenHoming({coordinate(), coordinate()}, colour, 1.0f + static_cast<float>(random() % 8)));
    }
    // Compares a search made now with the reference. With the flag set it also checks what the
    // bullet's own update handed to its turning, which holds only until the scene is stirred
    // again.
    auto expectSameChoices = [&](bool duringTheFrame) {
        for (const engine::Ref<OpenHoming>& bullet : bullets) {
            if (!bullet) continue;  // used up on a hit
            engine::Transform* expected = QueriedTarget(*bullet);
            EXPECT_EQ(bullet->DetectTarget(), expected);
            if (!duringTheFrame) continue;
            EXPECT_FLOAT_EQ(TurningOf(*bullet).TurnSpeed(), expected ? 90.0f : 0.0f);
            // Without a target the turning keeps the position from an earlier search, so there is
            // nothing to compare it with.
            if (expected) {
                EXPECT_EQ(TurningOf(*bullet).Target(), engine::XY(expected->Position()));
            }
        }
    };
    for (int frame = 0; frame < 4; ++frame) {
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        engine.Tick(kFrame);
        expectSameChoices(true);
        stirrer.OnUpdate();  // and again after the searches of the frame
        expectSameChoices(false);
    }
}

// The end of the range is left out: the seeds are 1 to 6.
INSTANTIATE_TEST_SUITE_P(Seeds, HomingAgainstQueryTest, testing::Range(std::uint32_t{1}, std::uint32_t{7}));

}  // namespace
}  // namespace game::test
