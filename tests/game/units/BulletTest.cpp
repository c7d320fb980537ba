/*
 * Sends bullets into damage takers and scenery and checks the damage dealt, the bullet's survival
 * and its course afterwards. Most tests hand a made-up collision straight to the bullet while the
 * taker stands out of reach, which isolates the rules from the physics; the last ones let the
 * engine produce the contact. A solid collision either damages the taker or applies the bullet's
 * same-colour behaviour: destroy, go through or bounce. A trigger contact follows a simpler base
 * rule and logs a warning. Destruction shows only after a frame has run, so survival is read from
 * a Ref after that frame.
 */
#include "engine/content/ResourceStore.h"
#include "engine/math/Quat.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "game/units/BulletAutoEnemyFollowing.h"
#include "game/units/BulletBase.h"
#include "game/units/UnitVelocityTurning.h"
#include "tests/game/units/UnitsTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace game::test {
namespace {

// Allows for rounding in reflected velocities and in directions read back from a rotation.
constexpr float kTolerance = 1e-4f;
constexpr const char* kTriggerWarning = "Bullet hit a trigger. Handled by default logic.";

// A white player bullet of template damage 5 flying up at 10 units per second.
class BulletTest : public UnitsTest {
public:
    // The damage of 5 and the default stats' 2 differ on purpose: the health a taker loses tells
    // which of them was used. The bullet starts activated with its velocity set, so a test can use
    // it at once.
    BulletBase& NewBullet(BulletModeSameColor mode = BulletModeSameColor::Destroy, engine::Vec2 position = {}) {
        engine::GameObject& object = NewObject("Bullet", position);
        object.SetLayer(Layer("PlayerBullet"));
        object.AddComponent<engine::CircleCollider>().SetRadius(0.1f);
        object.AddComponent<engine::Rigidbody>();
        auto& unit = object.AddComponent<UnitBase>();
        object.AddComponent<UnitVelocityTurning>();
        auto& bullet = object.AddComponent<BulletBase>();
        object.AddComponent<BulletAutoEnemyFollowing>();
        bullet.damage = 5;
        bullet.defaultBulletStats = {.damage = 2, .sameColorBehaviour = mode};
        unit.SetWorldVelocity({0.0f, 10.0f});
        unit.bIsActivated = true;
        return bullet;
    }
    static UnitBase& UnitOf(const BulletBase& bullet) { return *bullet.GetComponent<UnitBase>(); }
    // Builds a report with one contact point whose normal equals the contact's own; tests that
    // must tell the two apart overwrite one of them. Any component of the struck object will do,
    // since the collider is looked up from it. The object needs a collider but no overlap with the
    // bullet.
    static engine::Collision CollisionWith(const engine::Component& other, engine::Vec2 normal) {
        engine::Collision collision;
        collision.collider = other.GetComponent<engine::Collider>();
        collision.normal = normal;
        collision.contacts[0].normal = normal;
        collision.contactCount = 1;
        return collision;
    }
    // The parts are compared one by one with the up axis, which has length 1, so the direction
    // must be normalized first.
    static void ExpectUpAlong(const engine::Component& component, engine::Vec2 direction) {
        const engine::Vec3 up = component.GetTransform().Up();
        EXPECT_NEAR(up.x, direction.x, kTolerance);
        EXPECT_NEAR(up.y, direction.y, kTolerance);
    }
};

TEST_F(BulletTest, UnwrittenStatsAreTheDefaultsAndTheTemplateDamageStays) {
    BulletBase& bullet = NewBullet();
    EXPECT_EQ(bullet.BulletStats(), bullet.defaultBulletStats);
    // The stats report the default damage of 2 while GetDamage still gives the template's 5. The
    // taker falls from 10 to 5, not to 8, so the hit uses the template's value as long as no stats
    // have been written.
    EXPECT_EQ(bullet.GetDamage(), 5);

    DamageTakerBase& enemy = NewTaker(kOutOfReach, EUnitCamp::Monster, EHitType::Black);
    bullet.OnCollisionEnter(CollisionWith(enemy, {0.0f, -1.0f}));
    EXPECT_EQ(enemy.Health(), 5);
}

TEST_F(BulletTest, WrittenStatsTakeOverDamageAndTurnSpeed) {
    BulletBase& bullet = NewBullet();
    const BulletStats stats{.damage = 3,
                            .sameColorBehaviour = BulletModeSameColor::Bounce,
                            .autoTurnSpeed = 45.0f,
                            .autoTurnDetectRadius = 7.0f};
    // Writing stats replaces the template damage, so the hit takes the taker from 10 to 7. It also
    // passes the turn speed on to the homing component, where it is read back separately.
    bullet.SetBulletStats(stats);

    EXPECT_EQ(bullet.BulletStats(), stats);
    EXPECT_EQ(bullet.GetDamage(), 3);
    EXPECT_FLOAT_EQ(bullet.GetComponent<BulletAutoEnemyFollowing>()->turnSpeed, 45.0f);

    DamageTakerBase& enemy = NewTaker(kOutOfReach, EUnitCamp::Monster, EHitType::Black);
    bullet.OnCollisionEnter(CollisionWith(enemy, {0.0f, -1.0f}));
    EXPECT_EQ(enemy.Health(), 7);
}

TEST_F(BulletTest, StatsWithoutHomingComponentAreStillStored) {
    // This bullet has none of the components that NewBullet adds, so SetBulletStats must cope
    // without a homing component to pass the turn speed to.
    engine::GameObject& object = NewObject("PlainBullet");
    auto& bullet = object.AddComponent<BulletBase>();
    bullet.SetBulletStats({.damage = 4});
    EXPECT_EQ(bullet.GetDamage(), 4);
    EXPECT_EQ(bullet.BulletStats().damage, 4);
}

// One row of the collision table. healthAfter starts from 10, and hitsTaken counts damageTaken
// events separately, because a taker can be hit and lose nothing. velocityAfter is read only when
// bulletKept is true, so rows with a destroyed bullet leave it empty.
struct CollisionCase {
    const char* name;
    EUnitCamp takerCamp;
    EHitType takerColour;
    UnitTag tag;
    BulletModeSameColor mode;
    bool nevenDestroy;
    int healthAfter;
    int hitsTaken;
    bool bulletKept;
    engine::Vec2 velocityAfter;
};

// GoogleTest finds this by argument type and prints the case name in messages instead of the raw
// bytes of the struct.
void PrintTo(const CollisionCase& c, std::ostream* out) { *out << c.name; }

// The parameter is mixed in through WithParamInterface because BulletTest already derives from the
// test base class, which TestWithParam would bring in a second time.
class BulletCollisionTest : public BulletTest, public ::testing::WithParamInterface<CollisionCase> {};

// The bullet hits a surface whose normal is (0, -1), so a bounce sends it straight down.
TEST_P(BulletCollisionTest, DealsDamageOrAppliesItsSameColourBehaviour) {
    const CollisionCase& c = GetParam();
    BulletBase& bullet = NewBullet(c.mode);
    bullet.nevenDestroy = c.nevenDestroy;
    DamageTakerBase& taker = NewTaker(kOutOfReach, c.takerCamp, c.takerColour);
    taker.unitTag = c.tag;
    int hits = 0;
    taker.damageTaken.Subscribe([&hits](int) { ++hits; });
    // Tells after the frame whether the bullet still exists; the plain reference must not be used
    // once this is false.
    const engine::Ref<BulletBase> handle(bullet);

    bullet.OnCollisionEnter(CollisionWith(taker, {0.0f, -1.0f}));
    // The velocity is copied before the frame runs, as the bullet may be gone afterwards.
    const engine::Vec2 velocity = UnitOf(bullet).WorldVelocity();
    RunFrames(1);

    EXPECT_EQ(taker.Health(), c.healthAfter);
    EXPECT_EQ(hits, c.hitsTaken);
    EXPECT_EQ(static_cast<bool>(handle), c.bulletKept);
    if (c.bulletKept) {
        EXPECT_EQ(velocity, c.velocityAfter);
        ExpectUpAlong(bullet, engine::Normalized(c.velocityAfter));
    }
}

using enum EUnitCamp;
using enum EHitType;
using enum BulletModeSameColor;
// kUp is the velocity NewBullet gives, so expecting it means the course is unchanged; kDown is
// that velocity reflected by the normal (0, -1).
constexpr engine::Vec2 kUp{0.0f, 10.0f};
constexpr engine::Vec2 kDown{0.0f, -10.0f};

// A monster of another colour is damaged whatever the mode, and nevenDestroy then decides whether
// the bullet stays. Same-colour monsters take no hit and the mode applies. A TakeZeroDamage taker
// of another colour counts one hit, keeps its 10 health and still gets the mode's behaviour; in
// the same colour it is not hit at all. A taker on the player's side is spared even in another
// colour, and the bullet bounces.
INSTANTIATE_TEST_SUITE_P(
    ColourTagAndMode, BulletCollisionTest,
    ::testing::Values(
        CollisionCase{
            "OtherColourIsDamagedEvenByABouncer", Monster, Black, UnitTag::None, Bounce, false, 5, 1, false, {}},
        CollisionCase{"NeverDestroyedBulletDamagesAndStays", Monster, Black, UnitTag::None, Destroy, true, 5, 1, true,
                      kUp},
        CollisionCase{"SameColourDestroy", Monster, White, UnitTag::None, Destroy, false, 10, 0, false, {}},
        CollisionCase{"SameColourDestroyNeverDestroyed", Monster, White, UnitTag::None, Destroy, true, 10, 0, true,
                      kUp},
        CollisionCase{"SameColourGoThrough", Monster, White, UnitTag::None, GoThrough, false, 10, 0, true, kUp},
        CollisionCase{"SameColourBounce", Monster, White, UnitTag::None, Bounce, false, 10, 0, true, kDown},
        CollisionCase{"ZeroDamageTakerThenBounce", Monster, Black, UnitTag::TakeZeroDamage, Bounce, false, 10, 1, true,
                      kDown},
        CollisionCase{"ZeroDamageTakerThenGoThrough", Monster, Black, UnitTag::TakeZeroDamage, GoThrough, false, 10, 1,
                      true, kUp},
        CollisionCase{
            "ZeroDamageTakerThenDestroy", Monster, Black, UnitTag::TakeZeroDamage, Destroy, false, 10, 1, false, {}},
        CollisionCase{"ZeroDamageTakerOfSameColourIsNotHit", Monster, White, UnitTag::TakeZeroDamage, GoThrough, false,
                      10, 0, true, kUp},
        CollisionCase{"OwnSideBounces", Player, Black, UnitTag::None, Bounce, false, 10, 0, true, kDown}),
    [](const auto& info) { return std::string(info.param.name); });

struct BounceCase {
    const char* name;
    engine::Vec2 velocity;
    engine::Vec2 normal;
    engine::Vec2 reflected;
};

void PrintTo(const BounceCase& c, std::ostream* out) { *out << c.name; }

class BulletBounceTest : public BulletTest, public ::testing::WithParamInterface<BounceCase> {};

// Reflection is v - 2(v·n)n. For v = (6, 8) and n = (1, 0) the product is 6, which gives (6 - 12,
// 8) = (-6, 8), still of speed 10. The bullet must also turn to face its new course.
TEST_P(BulletBounceTest, ReflectsAboutTheFirstContactNormalKeepingTheSpeed) {
    const BounceCase& c = GetParam();
    BulletBase& bullet = NewBullet(Bounce);
    UnitOf(bullet).SetWorldVelocity(c.velocity);
    DamageTakerBase& wall = NewTaker(kOutOfReach, Monster, White);

    bullet.OnCollisionEnter(CollisionWith(wall, c.normal));

    const engine::Vec2 velocity = UnitOf(bullet).WorldVelocity();
    EXPECT_NEAR(velocity.x, c.reflected.x, kTolerance);
    EXPECT_NEAR(velocity.y, c.reflected.y, kTolerance);
    ExpectUpAlong(bullet, engine::Normalized(c.reflected));
}

// Each surface appears with its normal pointing either way. The sign cancels in the reflection, so
// both rows of a pair expect the same result.
INSTANTIATE_TEST_SUITE_P(Surfaces, BulletBounceTest,
                         ::testing::Values(BounceCase{"FloorNormalDown", {0, 10}, {0, -1}, {0, -10}},
                                           BounceCase{"FloorNormalUp", {0, 10}, {0, 1}, {0, -10}},
                                           BounceCase{"VerticalWall", {6, 8}, {1, 0}, {-6, 8}},
                                           BounceCase{"VerticalWallOtherSide", {6, 8}, {-1, 0}, {-6, 8}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first contact point's normal decides; a report without points falls back
// on the contact's own normal instead of an unused, zero slot.
TEST_F(BulletTest, BounceReadsTheFirstContactPointOrElseTheContactNormal) {
    BulletBase& withPoints = NewBullet(Bounce);
    BulletBase& withoutPoints = NewBullet(Bounce);
    DamageTakerBase& wall = NewTaker(kOutOfReach, Monster, White);
    engine::Collision twoPoints = CollisionWith(wall, {0.0f, -1.0f});
    // The contact's own normal and the second point are turned sideways. Reflecting (0, 10) about
    // (1, 0) changes nothing, so only a bullet that reads the first point ends up flying down.
    twoPoints.normal = {1.0f, 0.0f};
    twoPoints.contacts[1].normal = {1.0f, 0.0f};
    twoPoints.contactCount = 2;
    engine::Collision noPoints = CollisionWith(wall, {0.0f, -1.0f});
    // The first slot is zeroed and the count is 0. Reflecting about a zero normal would leave the
    // bullet flying up, so flying down proves that the contact's own normal was used.
    noPoints.contacts[0].normal = {};
    noPoints.contactCount = 0;

    withPoints.OnCollisionEnter(twoPoints);
    withoutPoints.OnCollisionEnter(noPoints);

    EXPECT_EQ(UnitOf(withPoints).WorldVelocity(), kDown);
    EXPECT_EQ(UnitOf(withoutPoints).WorldVelocity(), kDown);
}

TEST_F(BulletTest, TriggerContactUsesTheBaseRuleAndWarns) {
    BulletBase& bounceOnSameColour = NewBullet(Bounce);
    DamageTakerBase& white = NewTaker(kOutOfReach, Monster, White);
    const engine::Ref<BulletBase> handle(bounceOnSameColour);

    bounceOnSameColour.OnTriggerEnter(*white.GetComponent<engine::Collider>());

    // The bullet is set to bounce and the taker has its colour, yet the course stays unchanged:
    // the trigger path ignores the mode. After the frame the bullet is gone and the taker still
    // has its 10 health.
    EXPECT_EQ(UnitOf(bounceOnSameColour).WorldVelocity(), kUp);
    EXPECT_EQ(capture->Messages(), std::vector<std::string>{kTriggerWarning});
    RunFrames(1);
    EXPECT_FALSE(handle);
    EXPECT_EQ(white.Health(), 10);
}

TEST_F(BulletTest, CollisionWithSceneryDoesNothing) {
    BulletBase& bullet = NewBullet(Bounce);
    engine::GameObject& rock = NewObject("Rock");
    rock.AddComponent<engine::BoxCollider>();
    const engine::Ref<BulletBase> handle(bullet);

    // The rock has a collider but no damage taker, so its transform serves as the component from
    // which the collider is found. The bullet must neither bounce nor be destroyed.
    bullet.OnCollisionEnter(CollisionWith(rock.GetTransform(), {0.0f, -1.0f}));
    RunFrames(1);

    ASSERT_TRUE(handle);
    EXPECT_EQ(UnitOf(bullet).WorldVelocity(), kUp);
}

// Through the physics step: a solid bullet flying into a taker's trigger area
// gets the plain rule and the warning, not its same-colour behaviour.
TEST_F(BulletTest, BulletFlyingIntoATriggerTakerUsesTheBaseRuleAndWarns) {
    BulletBase& bullet = NewBullet(Bounce, {0.0f, -2.0f});
    // Written stats make the damage 3, so the enemy should end at 10 - 3 = 7.
    bullet.SetBulletStats({.damage = 3, .sameColorBehaviour = Bounce});
    DamageTakerBase& enemy = NewTaker({0.0f, 0.0f}, Monster, Black);
    // Must be set before the frames run, as it is what makes the contact arrive as a trigger entry
    // and not as a collision.
    enemy.GetComponent<engine::CircleCollider>()->SetTrigger(true);
    const engine::Ref<BulletBase> handle(bullet);

    // At 10 units per second the bullet needs at most 0.2 s, or 10 frames, to cover the 2 units,
    // so 20 frames leave ample time. A single warning in the log shows that the contact was
    // handled once.
    RunFrames(20);

    EXPECT_EQ(enemy.Health(), 7);
    EXPECT_FALSE(handle);
    EXPECT_EQ(capture->Messages(), std::vector<std::string>{kTriggerWarning});
}

// Like the collision table but without tags, camps or hit counts, since here the enemy comes from
// the content and the engine makes the contact.
struct PhysicsCase {
    const char* name;
    EHitType enemyColour;
    BulletModeSameColor mode;
    int healthAfter;
    bool bulletKept;
    engine::Vec2 velocityAfter;
};

void PrintTo(const PhysicsCase& c, std::ostream* out) { *out << c.name; }

class BulletPhysicsTest : public BulletTest, public ::testing::WithParamInterface<PhysicsCase> {
public:
    // The content's enemy, standing still: a solid circle that bullets hit, and a
    // touch trigger on a layer that bullets do not meet.
    DamageTakerBase* NewStandingEnemy(engine::Vec2 position, EHitType colour) {
        // Gives null when the template is missing, which the caller turns into a failed assertion.
        // Activation is switched off to keep the enemy in place, and colour and health are
        // overwritten so that retuning the template does not change the expected numbers.
        const auto* prototype = engine.Resources().FindTemplate<DamageTakerBase>("Drifter");
        if (!prototype) return nullptr;
        DamageTakerBase& enemy = engine.Instantiate(*prototype, engine::ToVec3(position), engine::Quat::Identity());
        enemy.GetComponent<UnitBase>()->Activated(false);
        enemy.hitType = colour;
        enemy.SetHealth(10);
        return &enemy;
    }
};

// The white bullet of damage 5 flies up at 10 per second into the enemy 2 above
// it and has 0.8 s to get well past it.
TEST_P(BulletPhysicsTest, SolidBulletMeetsTheEnemysSolidCircleThroughACollision) {
    const PhysicsCase& c = GetParam();
    BulletBase& bullet = NewBullet(c.mode, {0.0f, -2.0f});
    DamageTakerBase* enemy = NewStandingEnemy({0.0f, 0.0f}, c.enemyColour);
    ASSERT_NE(enemy, nullptr);
    const engine::Ref<BulletBase> handle(bullet);

    // 40 frames of 0.02 s let the bullet travel 8 units. One that goes through ends near y = 6;
    // one that bounces turns back below the centre and ends lower than about y = -6. The distance
    // check on the absolute y, with its limit of 1, therefore serves both.
    RunFrames(40);

    EXPECT_EQ(enemy->Health(), c.healthAfter);
    EXPECT_EQ(static_cast<bool>(handle), c.bulletKept);
    if (c.bulletKept) {
        const engine::Vec2 velocity = UnitOf(bullet).WorldVelocity();
        EXPECT_NEAR(velocity.x, c.velocityAfter.x, kTolerance);
        EXPECT_NEAR(velocity.y, c.velocityAfter.y, kTolerance);
        ExpectUpAlong(bullet, engine::Normalized(c.velocityAfter));
        EXPECT_GT(std::fabs(bullet.GetTransform().Position().y), 1.0f) << "the bullet has left the enemy behind";
    }
    // An empty log proves that the contact came as a collision, since the trigger path warns. The
    // text after the check is evaluated only on failure, when there is a first message to read.
    EXPECT_TRUE(capture->Messages().empty()) << "no trigger contact: " << capture->Messages().front();
}

// The row of another colour uses Bounce, so a bullet that wrongly applied its mode would survive
// and fail the check. The other rows run each mode once against an enemy of the bullet's own
// colour.
INSTANTIATE_TEST_SUITE_P(ColourAndMode, BulletPhysicsTest,
                         ::testing::Values(PhysicsCase{"OtherColourIsDamaged", Black, Bounce, 5, false, {}},
                                           PhysicsCase{"SameColourDestroy", White, Destroy, 10, false, {}},
                                           PhysicsCase{"SameColourGoThrough", White, GoThrough, 10, true, kUp},
                                           PhysicsCase{"SameColourBounce", White, Bounce, 10, true, kDown}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::test
