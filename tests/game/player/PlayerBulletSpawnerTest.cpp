/*
 * Fires a player weapon by calling SpawnBullet directly, with no countdown and no frames run, and
 * inspects the bullets it leaves in the scene. Most tests use a bare gun whose patterns, damage,
 * colour and placement they set first; the spread test uses the ship's front weapon instead. A
 * pattern is a list of poses with one bullet for each, and the gun's transform turns a pose into a
 * place and a direction. The remaining checks cover bad or missing templates and how a bullet's
 * size follows from its damage.
 */
#include "game/player/PlayerBulletSpawner.h"

#include "engine/audio/AudioSource.h"
#include "engine/math/MathConstants.h"
#include "game/units/BulletBase.h"
#include "game/units/UnitBase.h"
#include "tests/engine/math/MathTestUtil.h"
#include "tests/game/player/PlayerWorldTest.h"

#include <cmath>

namespace game::test {
namespace {

using engine::test::ExpectNear;

constexpr float kTolerance = 1e-4f;

// A free-standing gun at the origin, unrotated, loaded with the fixture's bullets.
class PlayerBulletSpawnerTest : public PlayerWorldTest {
public:
    // The base fixture is constructed before this initialiser runs, so the engine is ready to
    // create the object. No pattern is set, so a test that adds none exercises the fallback.
    PlayerBulletSpawnerTest() : gun(engine.CreateObject("Gun").AddComponent<PlayerBulletSpawner>()) {
        gun.whiteBulletPref = engine.Resources().FindTemplate("TestWhiteBullet");
        gun.blackBulletPref = engine.Resources().FindTemplate("TestBlackBullet");
    }

    static PlayerBulletModeLevelSetting Pattern(std::vector<BulletSpawnPose> poses) { return {std::move(poses)}; }
    static engine::Vec2 Velocity(const engine::GameObject& bullet) {
        return bullet.GetComponent<UnitBase>()->WorldVelocity();
    }

    // A reference to a component on an object created through the engine; the fixture does not own
    // it and must not delete it.
    PlayerBulletSpawner& gun;
};

TEST_F(PlayerBulletSpawnerTest, LevelsBeyondThePatternsRepeatTheTopOne) {
    // The patterns hold one, two and three default poses, so the number of bullets tells which one
    // was used. Levels count from 0: level 7 falls back to index 2, giving three bullets.
    gun.spawnModeLevels = {Pattern({{}}), Pattern({{}, {}}), Pattern({{}, {}, {}})};
    gun.SetSpawnModeLevel(7);
    gun.SpawnBullet();
    EXPECT_EQ(Bullets().size(), 3u);
}

TEST_F(PlayerBulletSpawnerTest, WithoutPatternsOneBulletFliesStraightFromTheOrigin) {
    // The gun is moved away from the world's origin to show that the bullet starts at the gun's
    // own position.
    gun.GetTransform().SetPosition({1, 2, 0});
    gun.SpawnBullet();
    const auto bullets = Bullets();
    ASSERT_EQ(bullets.size(), 1u);
    EXPECT_EQ(bullets[0]->GetTransform().Position(), (engine::Vec3{1, 2, 0}));
    ExpectNear(Velocity(*bullets[0]), {0.0f, 10.0f}, kTolerance);
}

TEST_F(PlayerBulletSpawnerTest, AnEmptyPatternFiresNothing) {
    // One pattern without poses is not the same as no patterns: the single-bullet fallback does
    // not step in.
    gun.spawnModeLevels = {Pattern({})};
    gun.SpawnBullet();
    EXPECT_TRUE(Bullets().empty());
}

// Both angles are in degrees, positive ones turning counter-clockwise, and the velocity is the
// expected result at a bullet speed of 10.
struct AngleCase {
    float weaponRotation;
    float angle;
    engine::Vec2 velocity;
};

class BulletAngleTest : public PlayerBulletSpawnerTest, public ::testing::WithParamInterface<AngleCase> {};

TEST_P(BulletAngleTest, ThePoseAngleTurnsFromTheWeaponsUpAxis) {
    const AngleCase& c = GetParam();
    gun.GetTransform().SetRotation(engine::RotationZ(c.weaponRotation));
    // A pose lists its offset from the weapon, whether it aims at the ship, and its angle.
    gun.spawnModeLevels = {Pattern({{{}, false, c.angle}})};
    gun.SpawnBullet();
    const auto bullets = Bullets();
    ASSERT_EQ(bullets.size(), 1u);
    ExpectNear(Velocity(*bullets[0]), {c.velocity.x, c.velocity.y}, kTolerance);
    // The bullet's own up axis points the way it flies.
    const engine::Vec3 up = bullets[0]->GetTransform().Up();
    ExpectNear(engine::Vec2{up.x, up.y} * 10.0f, {c.velocity.x, c.velocity.y}, kTolerance);
}

// The two angles add up: a weapon turned by 180 with a pose of 90 fires at 270 degrees from up,
// which is (10, 0). At -30 the parts are 10 * sin 30 = 5 and 10 * cos 30 = 8.66.
INSTANTIATE_TEST_SUITE_P(Angles, BulletAngleTest,
                         ::testing::Values(AngleCase{0, 0, {0, 10}}, AngleCase{0, 90, {-10, 0}},
                                           AngleCase{0, -30, {5, 8.660254f}}, AngleCase{180, 0, {0, -10}},
                                           AngleCase{180, 90, {10, 0}}));

// The ship's front weapon at (0, 7.5) with its second pattern: two bullets 15 degrees apart from the middle.
TEST_F(PlayerBulletSpawnerTest, ASpreadLevelFiresItsPosesInOrderFromTheShipsWeapon) {
    Front().SetSpawnModeLevel(1);
    Front().SpawnBullet();
    const auto bullets = Bullets();
    ASSERT_EQ(bullets.size(), 2u);
    // These come to about 2.59 and 9.66. The first pose sits at x = -0.2 and leans left, the
    // second mirrors it, so the checks also fix the order of firing.
    const float sideways = 10 * std::sin(engine::kDegToRad * 15);
    const float ahead = 10 * std::cos(engine::kDegToRad * 15);
    ExpectNear(engine::XY(bullets[0]->GetTransform().Position()), {-0.2f, 7.5f}, kTolerance);
    ExpectNear(Velocity(*bullets[0]), {-sideways, ahead}, kTolerance);
    ExpectNear(engine::XY(bullets[1]->GetTransform().Position()), {0.2f, 7.5f}, kTolerance);
    ExpectNear(Velocity(*bullets[1]), {sideways, ahead}, kTolerance);
}

TEST_F(PlayerBulletSpawnerTest, TheSpawnPointFollowsTheWeaponsPlacementRotationAndScale) {
    engine::Transform& transform = gun.GetTransform();
    transform.SetPosition({1, 1, 0});
    transform.SetRotation(engine::RotationZ(90));
    transform.SetLocalScale({2, 2, 2});
    // The offset (0, 1) is scaled to (0, 2), turned by 90 degrees to (-2, 0) and added to the
    // gun's place (1, 1), which gives (-1, 1).
    gun.spawnModeLevels = {Pattern({{{0, 1, 0}, false, 0}})};
    gun.SpawnBullet();
    const engine::Vec3 position = Bullets().at(0)->GetTransform().Position();
    EXPECT_NEAR(position.x, -1.0f, kTolerance);
    EXPECT_NEAR(position.y, 1.0f, kTolerance);
}

TEST_F(PlayerBulletSpawnerTest, AnAimedBulletFliesAtTheShipWhateverItsAngle) {
    const engine::Vec3 ship = Ship().GetTransform().Position();
    // The gun is level with the ship and 2 units to its left, so the aim is straight along x. The
    // gun's 45 degrees and the pose's 30 would show in the velocity if either were added to it.
    gun.GetTransform().SetPosition({ship.x - 2, ship.y, 0});
    gun.GetTransform().SetRotation(engine::RotationZ(45));
    gun.spawnModeLevels = {Pattern({{{}, true, 30}})};
    gun.SpawnBullet();
    ExpectNear(Velocity(*Bullets().at(0)), {10.0f, 0.0f}, kTolerance);
}

TEST_F(PlayerBulletSpawnerTest, AMissingTemplateSkipsTheBulletButTheWeaponStillSounds) {
    auto& audio = gun.GetGameObject().AddComponent<engine::AudioSource>();
    audio.clip = engine.Resources().FindAsset<engine::AudioClip>("TestGunClip");
    // An unset template is an accepted state: no bullet and no reported problem, unlike a template
    // that lacks the bullet components.
    gun.whiteBulletPref = nullptr;
    gun.SpawnBullet();
    EXPECT_TRUE(Bullets().empty());
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"TestGunClip"});
    EXPECT_TRUE(game.Problems().empty());
}

TEST_F(PlayerBulletSpawnerTest, TheBulletCarriesTheColoursDamageAndTheWeaponsStats) {
    // The two colours get different damages so that a mix-up would show. A damage of 3 also sets
    // the scale to 1.36; multiplying the template's 0.5 by it would give 0.68.
    gun.SetWhiteBulletDamage(3);
    gun.SetBlackBulletDamage(5);
    gun.SetBulletAutoTurnSpeed(90);
    gun.spawnedBulletMode = BulletModeSameColor::Bounce;
    gun.SpawnBullet();
    const engine::GameObject& bullet = *Bullets().at(0);
    EXPECT_EQ(bullet.GetName(), "TestWhiteBullet");
    const BulletStats stats = bullet.GetComponent<BulletBase>()->BulletStats();
    EXPECT_EQ(stats.damage, 3);
    EXPECT_EQ(bullet.GetComponent<BulletBase>()->GetDamage(), 3);
    EXPECT_EQ(stats.sameColorBehaviour, BulletModeSameColor::Bounce);
    EXPECT_EQ(stats.autoTurnSpeed, 90);
    EXPECT_EQ(stats.autoTurnDetectRadius, 4) << "the template's detection radius is kept";
    EXPECT_NEAR(bullet.GetTransform().LocalScale().x, 1.36f, kTolerance) << "replaces the template's 0.5";
    EXPECT_TRUE(bullet.GetComponent<UnitBase>()->bIsActivated);
}

TEST_F(PlayerBulletSpawnerTest, ABlackWeaponFiresTheBlackTemplateWithTheBlackDamage) {
    gun.SetHitType(EHitType::Black);
    gun.SetBlackBulletDamage(2);
    gun.SpawnBullet();
    const engine::GameObject& bullet = *Bullets().at(0);
    EXPECT_EQ(bullet.GetName(), "TestBlackBullet");
    EXPECT_EQ(bullet.GetComponent<BulletBase>()->BulletStats().damage, 2);
}

TEST_F(PlayerBulletSpawnerTest, AWeaponThatNobodyRecoloursStaysWhite) {
    EXPECT_EQ(gun.HitType(), EHitType::White);
    EXPECT_EQ(gun.WhiteBulletDamage(), 1);
    gun.SpawnBullet();
    EXPECT_EQ(Bullets().at(0)->GetName(), "TestWhiteBullet");
}

TEST_F(PlayerBulletSpawnerTest, ATemplateWithoutBulletPartsIsReportedAndNotFired) {
    gun.whiteBulletPref = engine.Resources().FindTemplate("TestDieEffect");
    // The scene's root objects are counted before and after, so an unusable instance left behind
    // by the attempt would be noticed.
    const auto objectsBefore = engine.GetScene().Roots().size();
    gun.SpawnBullet();
    EXPECT_EQ(engine.GetScene().Roots().size(), objectsBefore);
    EXPECT_TRUE(capture->Contains("Bullet template 'TestDieEffect'"));
}

TEST(BulletScaleTest, GrowsWithDamageTowardsTwice) {
    // The distance to 2 shrinks by a fifth with each point of damage: 1.25, 1, 0.8, 0.64 and so
    // on, or scale = 2 - 0.8^(damage - 1). For 3 that is 2 - 0.64 = 1.36, and for 20 about 1.986,
    // still below 2.
    const std::vector<std::pair<int, float>> cases{{0, 0.75f}, {1, 1.0f},   {2, 1.2f},
                                                   {3, 1.36f}, {4, 1.488f}, {5, 1.5904f}};
    for (const auto& [damage, scale] : cases) {
        EXPECT_NEAR(PlayerBulletSpawner::BulletScaleForDamage(damage), scale, kTolerance) << damage;
    }
    EXPECT_LT(PlayerBulletSpawner::BulletScaleForDamage(20), 2.0f);
}

}  // namespace
}  // namespace game::test
