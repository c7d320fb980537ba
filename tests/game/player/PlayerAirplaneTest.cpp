/*
 * Covers the player's ship: firing, switching colour, moving, being hit, dying and being revived.
 * Tests set the ship's public numbers, run frames of a fixed length and then read its state, the
 * bullets in the scene and the sounds played. Sounds serve as the log of volleys, and reading them
 * empties it, so the order of the reads matters. The first frame starts the ship and overwrites
 * its health, so health meant for a test is set after it.
 */
#include "game/core/RunLookup.h"
#include "game/player/PlayerAirplane.h"

#include "engine/camera/Camera.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/CameraController.h"
#include "game/units/BulletBase.h"
#include "game/units/UnitBase.h"
#include "tests/game/player/PlayerWorldTest.h"

#include <algorithm>

namespace game::test {
namespace {

// Slack for float positions and speeds that went through several operations.
constexpr float kTolerance = 1e-4f;

class PlayerAirplaneTest : public PlayerWorldTest {
public:
    // Runs the first frame, in which the ship starts and fires its first volley.
    void Start(double frame = kFrame) {
        Frames(1, frame);
        // Drops the sounds of the first volley, so that later checks see just what happens after
        // the start.
        TakeSounds();
    }

    // Volleys since the sounds were last taken. The rear weapon plays a different clip, so a
    // volley of both weapons counts once. Other sounds read here are lost to later checks.
    int TakeVolleys() {
        const auto sounds = TakeSounds();
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), "TestShootClip"));
    }
    // Frames run until the ship fires, that one included; 0 if it does not within the limit.
    int FramesUntilVolley(double frame, int limit = 100) {
        // The sounds are taken after each frame, so the count stops at the first volley. One left
        // over from before the call would end it after a single frame.
        for (int i = 1; i <= limit; ++i) {
            Frames(1, frame);
            if (TakeVolleys() > 0) return i;
        }
        return 0;
    }
    static int DamageOf(const engine::GameObject& bullet) {
        return bullet.GetComponent<BulletBase>()->BulletStats().damage;
    }
    // At full strength; while the ship blinks it is dimmed, never hidden.
    bool VisualShown() {
        EXPECT_TRUE(ShipPart("Visual").IsActiveSelf()) << "the ship stays visible";
        // Both colours are checked, the inactive one too, because dimming applies to the pair.
        return ShipPart("Visual/White").GetComponent<engine::SpriteRenderer>()->GetColor().a == 1.0f &&
               ShipPart("Visual/Black").GetComponent<engine::SpriteRenderer>()->GetColor().a == 1.0f;
    }
    bool ColliderEnabled() { return Ship().GetComponent<engine::Collider>()->IsEnabled(); }
    engine::Vec3 ShipPosition() { return Ship().GetTransform().Position(); }
    engine::Camera& Camera() { return *RunCameraController()->Camera(); }
};

TEST_F(PlayerAirplaneTest, StartsFromTheTemplatesNumbersInWhite) {
    std::vector<int> antiMatterChanges;
    // Subscribed before the first frame, because the starting anti-matter is announced during it
    // as a change of 1.
    Ship().PlayerStats().antiMatterCountChanged.Subscribe([&](int delta) { antiMatterChanges.push_back(delta); });
    EXPECT_EQ(Ship().Health, 3) << "before the first frame";
    Start();
    EXPECT_EQ(Ship().Health, 4);
    EXPECT_EQ(Ship().MaxHealth, 4);
    EXPECT_EQ(Ship().PlayerStats().AntiMatterCount(), 1);
    EXPECT_EQ(antiMatterChanges, std::vector<int>{1});
    EXPECT_EQ(Ship().HitType(), EHitType::White);
    EXPECT_EQ(Back().HitType(), EHitType::White);
    EXPECT_TRUE(ShipPart("Visual/White").IsActiveSelf());
    EXPECT_FALSE(ShipPart("Visual/Black").IsActiveSelf());
    EXPECT_EQ(Ship().UnitCamp(), EUnitCamp::Player);
    EXPECT_EQ(Ship().UnitTag(), UnitTag::None);
    EXPECT_TRUE(game.Problems().empty());
}

TEST_F(PlayerAirplaneTest, FiresBothWeaponsOnTheFirstFrameThenEveryInterval) {
    // 0.125 is exact in binary, so four frames add up to 0.5 s without rounding and the frame
    // counts below can be exact.
    Frames(1, 0.125);
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"TestShootClip", "TestGunClip"}));
    const auto bullets = Bullets("TestWhiteBullet");
    ASSERT_EQ(bullets.size(), 2u);
    const engine::Vec2 front = bullets[0]->GetComponent<UnitBase>()->WorldVelocity();
    const engine::Vec2 rear = bullets[1]->GetComponent<UnitBase>()->WorldVelocity();
    EXPECT_NEAR(front.y, 10, kTolerance);
    EXPECT_NEAR(rear.y, -10, kTolerance) << "the rear weapon is turned around";
    // Two shots per second: the next volley comes 0.5 s after the first.
    EXPECT_EQ(FramesUntilVolley(0.125), 4);
    EXPECT_EQ(FramesUntilVolley(0.125), 4);
}

// One setup of the shoot rate; the last field is the expected result.
struct ShootRateCase {
    std::vector<float> levels;
    int level;
    float multiplier;
    float extra;
    float rate;
};

class ShootRateTest : public PlayerAirplaneTest, public ::testing::WithParamInterface<ShootRateCase> {};

TEST_P(ShootRateTest, IsTheExtraPlusTheLevelsRateTimesTheMultiplier) {
    const ShootRateCase& c = GetParam();
    Ship().shootRateLevels = c.levels;
    Ship().ShootRateLevel = c.level;
    Ship().ShootRateMultiplier = c.multiplier;
    Ship().ExtraShootRate = c.extra;
    EXPECT_FLOAT_EQ(Ship().ShootRate(), c.rate);
}

// In the first case level 5 lies past the three entries, so the last one counts: 0.5 + 4 * 1.5 =
// 6.5. The others give 0 + 3 * 1 = 3 and 1 + 2 * 2 = 5.
INSTANTIATE_TEST_SUITE_P(Levels, ShootRateTest,
                         ::testing::Values(ShootRateCase{{2, 3, 4}, 5, 1.5f, 0.5f, 6.5f},
                                           ShootRateCase{{2, 3, 4}, 1, 1, 0, 3}, ShootRateCase{{2, 3, 4}, 0, 2, 1, 5}));

TEST_F(PlayerAirplaneTest, ASwitchSpeedsUpOnlyTheCountdownToTheNextVolley) {
    Ship().SwitchWeaponShootSpeedFactor = 2;
    Start(0.05);
    Frames(2, 0.05);
    Ship().ChangeShipColor();
    // The 0.4 s left pass in 0.2 s; the interval after that is the normal 0.5 s.
    EXPECT_NEAR(FramesUntilVolley(0.05) * 0.05, 0.2, 0.051);
    // Frames of 0.05 s do not add up exactly, so a volley may come one frame early or late; the
    // margin is just over one frame.
    EXPECT_NEAR(FramesUntilVolley(0.05) * 0.05, 0.5, 0.051);
}

// The last two fields describe the next volley: the name of its bullets and the damage each
// carries.
struct SwitchBonusCase {
    int switches;
    const char* bulletTemplate;
    int damage;
};

class SwitchBonusTest : public PlayerAirplaneTest, public ::testing::WithParamInterface<SwitchBonusCase> {};

TEST_P(SwitchBonusTest, TheNextVolleyCarriesTheExtraDamageArmedOnce) {
    const SwitchBonusCase& c = GetParam();
    Ship().SwitchWeaponExtraDamage = 1;
    Start(0.125);
    // Black is raised to 2 while white stays at 1, so the damage also tells which colour the bonus
    // was added to.
    Front().SetBlackBulletDamage(2);
    Back().SetBlackBulletDamage(2);
    ClearBullets();
    // No frame runs between the switches, so both fall before the same volley.
    for (int i = 0; i < c.switches; ++i) Ship().ChangeShipColor();
    FramesUntilVolley(0.125);
    const auto bullets = Bullets();
    ASSERT_EQ(bullets.size(), 2u);
    for (const engine::GameObject* bullet : bullets) {
        EXPECT_EQ(bullet->GetName(), c.bulletTemplate);
        EXPECT_EQ(DamageOf(*bullet), c.damage);
    }
    for (PlayerBulletSpawner* weapon : {&Front(), &Back()}) {
        // The bonus is lent to the weapons for one volley. If it stayed in their base damage, it
        // would pile up with each switch.
        EXPECT_EQ(weapon->WhiteBulletDamage(), 1) << "restored after the volley";
        EXPECT_EQ(weapon->BlackBulletDamage(), 2);
    }
    ClearBullets();
    FramesUntilVolley(0.125);
    // No switch happens in between, so the colour is the same and just the bonus of 1 is gone.
    EXPECT_EQ(DamageOf(*Bullets().at(0)), c.damage - 1) << "the volley consumed the bonus";
}

// One switch gives black bullets, 2 + 1 = 3. Two switches return to white, 1 + 1 = 2; a bonus that
// stacked would give 3.
INSTANTIATE_TEST_SUITE_P(Switches, SwitchBonusTest,
                         ::testing::Values(SwitchBonusCase{1, "TestBlackBullet", 3},
                                           SwitchBonusCase{2, "TestWhiteBullet", 2}));

// The automatic switch comes after the volley is fired: the first goes out white and plain, then
// the ship turns black and arms the bonus for the second, 1 + 1 = 2.
TEST_F(PlayerAirplaneTest, AutoSwitchingGivesEveryVolleyAfterTheFirstTheBonus) {
    Ship().AutoSwitchColor = true;
    Ship().SwitchWeaponExtraDamage = 1;
    Start(0.125);
    EXPECT_EQ(DamageOf(*Bullets("TestWhiteBullet").at(0)), 1);
    EXPECT_EQ(Ship().HitType(), EHitType::Black);
    ClearBullets();
    FramesUntilVolley(0.125);
    EXPECT_EQ(DamageOf(*Bullets("TestBlackBullet").at(0)), 2);
    EXPECT_EQ(Ship().HitType(), EHitType::White);
}

TEST_F(PlayerAirplaneTest, BannedSwitchingChangesNothingAndArmsNothing) {
    Ship().BanSwitching = true;
    // Automatic switching is on as well, so the ban has to stop both the switch after a volley and
    // the direct call.
    Ship().AutoSwitchColor = true;
    Ship().SwitchWeaponShootSpeedFactor = 4;
    Ship().SwitchWeaponExtraDamage = 1;
    Start(0.125);
    Ship().ChangeShipColor();
    EXPECT_EQ(Ship().HitType(), EHitType::White);
    ClearBullets();
    // Four frames are the full 0.5 s. With a factor of 4 the countdown would have run out after a
    // single frame.
    EXPECT_EQ(FramesUntilVolley(0.125), 4) << "the countdown is not sped up";
    EXPECT_EQ(Ship().HitType(), EHitType::White);
    EXPECT_EQ(DamageOf(*Bullets("TestWhiteBullet").at(0)), 1);
}

TEST_F(PlayerAirplaneTest, AnyColourButWhiteMakesTheShipBlack) {
    Start();
    // A colour that is neither white nor black is stored as black, so the switch that follows
    // leads to white.
    Ship().SetWeaponColor(EHitType::Neural);
    EXPECT_EQ(Front().HitType(), EHitType::Black);
    EXPECT_EQ(Back().HitType(), EHitType::Black);
    EXPECT_FALSE(ShipPart("Visual/White").IsActiveSelf());
    EXPECT_TRUE(ShipPart("Visual/Black").IsActiveSelf());
    Ship().ChangeShipColor();
    EXPECT_EQ(Ship().HitType(), EHitType::White);
    EXPECT_TRUE(ShipPart("Visual/White").IsActiveSelf());
}

TEST_F(PlayerAirplaneTest, BulletDamageChangesPerColourOnBothWeapons) {
    // Both damages start at 1, hence 1 + 2 = 3 and 1 - 3 = -2. The third change names neither
    // colour and must leave both as they are.
    Ship().ChangeBulletDamage(2, EHitType::White);
    Ship().ChangeBulletDamage(-3, EHitType::Black);
    Ship().ChangeBulletDamage(5, EHitType::Neural);
    for (PlayerBulletSpawner* weapon : {&Front(), &Back()}) {
        EXPECT_EQ(weapon->WhiteBulletDamage(), 3);
        EXPECT_EQ(weapon->BlackBulletDamage(), -2) << "no lower bound";
    }
}

TEST_F(PlayerAirplaneTest, TheAutoTurnLevelIsCappedAndHandedToBothWeapons) {
    Start();
    EXPECT_EQ(Front().BulletAutoTurnSpeed(), 0);
    Ship().SetAutoTurnLevel(1);
    EXPECT_EQ(Front().BulletAutoTurnSpeed(), 90);
    // Level 10 is cut to the highest, 2. The three levels turn bullets at 0, 90 and 180.
    Ship().SetAutoTurnLevel(10);
    EXPECT_EQ(Ship().AutoTurnLevel(), 2);
    EXPECT_EQ(Front().BulletAutoTurnSpeed(), 180);
    EXPECT_EQ(Back().BulletAutoTurnSpeed(), 180);
}

// The position is where the ship must end up in the world, not the distance it moved.
struct MoveDeltaCase {
    engine::Vec2 delta;
    engine::Vec2 position;
};

class MoveDeltaTest : public PlayerAirplaneTest, public ::testing::WithParamInterface<MoveDeltaCase> {};

// Camera at (0, 10), orthographic size 5, aspect 0.5: the view is x in [-2.5, 2.5], y in [5, 15].
TEST_P(MoveDeltaTest, KeepsTheShipsCentreInsideTheView) {
    // Set before the move, because the side limits follow from the aspect ratio: 5 * 500 / 1000 =
    // 2.5.
    Camera().SetScreenSize({500, 1000});
    Ship().MoveDelta(GetParam().delta);
    EXPECT_NEAR(ShipPosition().x, GetParam().position.x, kTolerance);
    EXPECT_NEAR(ShipPosition().y, GetParam().position.y, kTolerance);
    EXPECT_EQ(ShipPosition().z, 0);
}

// The ship starts at (0, 7). Each axis is limited on its own: in the last case x stops at -2.5 and
// y at 5, and a limit on one axis does not shorten the move on the other.
INSTANTIATE_TEST_SUITE_P(Deltas, MoveDeltaTest,
                         ::testing::Values(MoveDeltaCase{{1, 1}, {1, 8}}, MoveDeltaCase{{10, 0}, {2.5f, 7}},
                                           MoveDeltaCase{{-10, 0}, {-2.5f, 7}}, MoveDeltaCase{{0, 100}, {0, 15}},
                                           MoveDeltaCase{{-3, -100}, {-2.5f, 5}}));

TEST_F(PlayerAirplaneTest, MovesWithInputLikeAJoystick) {
    const engine::Vec3 start = ShipPosition();
    // {3, 4} has length 5 and is cut to {0.6, 0.8}; at a speed of 5 for 0.1 s that moves the ship
    // by 0.3 and 0.4.
    Ship().MoveWithInput({3, 4}, 0.1f);
    EXPECT_NEAR(ShipPosition().x - start.x, 0.3f, kTolerance) << "cut to length 1";
    EXPECT_NEAR(ShipPosition().y - start.y, 0.4f, kTolerance);
    Ship().MoveWithInput({0.3f, 0.4f}, 0.1f);
    EXPECT_NEAR(ShipPosition().x - start.x, 0.45f, kTolerance) << "a short input keeps its length";
    // The input is cut to length 1 before its vertical part is dropped, so x gains 0.3 again.
    // Dropping y first would turn {3, 4} into a full sideways push and add 0.5.
    Ship().canMoveVertical = false;
    Ship().MoveWithInput({3, 4}, 0.1f);
    EXPECT_NEAR(ShipPosition().x - start.x, 0.75f, kTolerance);
    EXPECT_NEAR(ShipPosition().y - start.y, 0.6f, kTolerance);
}

TEST_F(PlayerAirplaneTest, MovesToATargetAtDepthZeroWithoutStayingInView) {
    Ship().GetTransform().SetPosition({0, 7, 3});
    // At a speed of 5 one second covers 5 of the 100 units, while the depth goes from 3 to 0 at
    // once. The next target is about 1.4 units away, less than a full step, so the ship lands on
    // it without overshooting.
    Ship().MoveToTarget({100, 7}, 1);
    EXPECT_EQ(ShipPosition(), (engine::Vec3{5, 7, 0}));
    Ship().MoveToTarget({6, 8}, 1);
    EXPECT_EQ(ShipPosition(), (engine::Vec3{6, 8, 0})) << "stops exactly at the target";
}

TEST_F(PlayerAirplaneTest, AHitBlinksTheShipDimmedAndInvincibleThenRestoresIt) {
    Ship().flashInterval = 0.25f;
    Ship().invincibleDuration = 1;
    Start(0.125);
    int hits = 0;
    Ship().damageTaken.Subscribe([&] { ++hits; });
    Ship().TakeDamage(1);
    EXPECT_EQ(Ship().Health, 3);
    EXPECT_EQ(hits, 1);
    // No frame has run since the sounds were cleared, so no shot can mix into this exact
    // comparison.
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"TestHitClip"});
    EXPECT_FALSE(VisualShown());
    EXPECT_FALSE(ColliderEnabled());
    // The state after each frame. The hit itself dims the ship, and it changes over every 0.25 s,
    // which is two frames: shown at 0.25 s, dimmed at 0.5 s, shown at 0.75 s.
    const std::vector<bool> shown{false, true, true, false, false, true, true};
    for (std::size_t frame = 0; frame < shown.size(); ++frame) {
        Frames(1, 0.125);
        EXPECT_EQ(VisualShown(), shown[frame]) << frame + 1;
        EXPECT_TRUE(Ship().IsInvincible());
        // Hits again after each check; none of these may cost health, raise the event or restart
        // the invincibility, which would move its end.
        Ship().TakeDamage(1);
    }
    EXPECT_EQ(Ship().Health, 3) << "hits while invincible are ignored";
    EXPECT_EQ(hits, 1) << "silently";
    const auto sounds = TakeSounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "TestHitClip"), 0);
    // The eighth frame completes the 1 s of invincibility. The sounds are then taken to remove any
    // shot before the exact comparison below.
    Frames(1, 0.125);
    TakeSounds();
    EXPECT_FALSE(Ship().IsInvincible());
    EXPECT_TRUE(VisualShown());
    EXPECT_TRUE(ColliderEnabled());
    Ship().TakeDamage(0);
    EXPECT_TRUE(Ship().IsInvincible()) << "a hit of 0 still counts";
    EXPECT_EQ(hits, 2);
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"TestHitClip"});
}

TEST_F(PlayerAirplaneTest, RestartingInvincibilityBeginsAgainFromDimmed) {
    Ship().flashInterval = 0.25f;
    Start(0.125);
    Ship().StartInvincible(1);
    // Two frames bring the blink to its shown half, so the dimming after the restart can be told
    // from the first dimming.
    Frames(2, 0.125);
    EXPECT_TRUE(VisualShown());
    Ship().StartInvincible(1);
    EXPECT_FALSE(VisualShown());
    // Nine frames after the first start, the original 1 s has passed, but only 0.875 s of the
    // second. An old routine still running would have ended the invincibility by now.
    Frames(7, 0.125);
    EXPECT_TRUE(Ship().IsInvincible()) << "the first routine no longer ends it";
    Frames(1, 0.125);
    EXPECT_FALSE(Ship().IsInvincible());
}

TEST_F(PlayerAirplaneTest, AnInvincibilityOfNoTimeEndsAtOnce) {
    Start();
    // No frame runs after the call, so a duration of 0 must be finished, with colour and collider
    // restored, before it returns.
    Ship().StartInvincible(0);
    EXPECT_FALSE(Ship().IsInvincible());
    EXPECT_TRUE(VisualShown());
    EXPECT_TRUE(ColliderEnabled());
}

TEST_F(PlayerAirplaneTest, AFatalHitReportsTheHitThenTheDeathAndDeactivatesTheShip) {
    Start();
    std::vector<std::string> events;
    Ship().damageTaken.Subscribe([&] { events.push_back("damageTaken"); });
    Ship().died.Subscribe([&] { events.push_back("died"); });
    // Set after the start, because the first frame resets the health to 4.
    Ship().Health = 1;
    Ship().GetTransform().SetPosition({1, 6, 0});
    Ship().TakeDamage(1);
    EXPECT_EQ(events, (std::vector<std::string>{"damageTaken", "died"}));
    // A fatal hit plays the death sound in place of the hit sound, not in addition to it.
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"TestDieClip"});
    EXPECT_FALSE(Ship().GetGameObject().IsActiveSelf());
    // The invincibility is ended by a routine that runs with the ship, so a dead ship keeps the
    // flag and the disabled collider until it is revived.
    EXPECT_TRUE(Ship().IsInvincible()) << "deactivation cut the routine short";
    EXPECT_FALSE(ColliderEnabled());
    const engine::GameObject* effect = engine.GetScene().FindByPath("TestDieEffect");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->GetTransform().Position(), (engine::Vec3{1, 6, 0}));
    EXPECT_FALSE(World().IsMovingRoot()) << "the run root stops the scrolling";
    Frames(100);
    EXPECT_EQ(TakeVolleys(), 0) << "a dead ship does not fire";
}

TEST_F(PlayerAirplaneTest, ReviveAddsToTheHealthLeftAtDeath) {
    Ship().invincibleDuration = 0.5f;
    Start(0.125);
    Ship().ShootRateLevel = 1;
    Ship().SetWeaponColor(EHitType::Black);
    Ship().Health = 1;
    Ship().TakeDamage(3);
    // Health is not stopped at 0: 1 - 3 = -2. A revive adds to this remainder, so a harder fatal
    // hit leaves less health afterwards.
    EXPECT_EQ(Ship().Health, -2);
    int revivals = 0;
    Ship().revived.Subscribe([&] {
        ++revivals;
        // Listeners already see the revived state: health at -2 + 2 = 0, the ship active and
        // invincible.
        EXPECT_EQ(Ship().Health, 0) << "raised after the revive";
        EXPECT_TRUE(Ship().GetGameObject().IsActiveSelf());
        EXPECT_TRUE(Ship().IsInvincible());
    });
    Ship().Revive(2);
    EXPECT_EQ(revivals, 1);
    EXPECT_EQ(Ship().HitType(), EHitType::Black) << "colour and upgrades stay as they were";
    EXPECT_TRUE(ShipPart("Visual/Black").IsActiveSelf());
    EXPECT_EQ(Ship().ShootRateLevel, 1);
    EXPECT_TRUE(World().IsMovingRoot());
    Ship().TakeDamage(1);
    EXPECT_EQ(Ship().Health, 0) << "the revive's invincibility";
    // Four frames make up the 0.5 s of invincibility, so the next hit counts again.
    Frames(4, 0.125);
    EXPECT_GT(TakeVolleys(), 0) << "a revived ship fires again";
    // Death is decided when a hit lands, not by the health alone: the ship flew on with 0 health
    // until this hit.
    Ship().TakeDamage(1);
    EXPECT_FALSE(Ship().GetGameObject().IsActiveSelf()) << "the next hit kills again";
}

// The whole ship in its run: steered and switched by input, hit through physics.
TEST_F(PlayerAirplaneTest, FliesFiresSwitchesIsHitDiesAndIsRevivedInARun) {
    Start();
    engine::InputSystem& input = engine.Input();
    input.PressControl("<Mouse>/leftButton");
    input.MovePointer({0, 192}, {540, 960});
    EXPECT_NEAR(ShipPosition().y, 8.5f, kTolerance) << "192 pixels are one world unit, times 1.5";
    input.PressControl("<Keyboard>/space");
    EXPECT_EQ(Ship().HitType(), EHitType::Black);
    ClearBullets();
    FramesUntilVolley(kFrame);
    EXPECT_EQ(Bullets("TestBlackBullet").size(), 2u);

    const engine::GameObject& hazardTemplate = *engine.Resources().FindTemplate("TestHazard");
    // A hazard that did not hit is cleared away, so that it cannot hit later.
    auto hitOnce = [&] {
        // Held by a Ref because the hazard may remove itself when it hits; the Ref then tests
        // false, where a plain reference would be left dangling.
        const engine::Ref<engine::GameObject> hazard = engine.Instantiate(hazardTemplate, ShipPosition(), {});
        Frames(1);
        if (!hazard) return;
        hazard->SetActive(false);
        engine.Destroy(*hazard);
    };
    hitOnce();
    EXPECT_EQ(Ship().Health, 4) << "a black hazard does not hurt a black ship";
    // Switches the ship back to white, so that the same black hazard now hurts it.
    input.PressControl("<Mouse>/rightButton");
    hitOnce();
    EXPECT_EQ(Ship().Health, 3);
    EXPECT_FALSE(ColliderEnabled());
    hitOnce();
    EXPECT_EQ(Ship().Health, 3) << "the invincible ship's collider is off";

    for (int hit = 0; hit < 3; ++hit) {
        // Waits until the last hit's invincibility is over, or the next hazard would pass without
        // effect. The two extra frames make up for the fraction the cast drops. Three hits then
        // take the health from 3 to 0.
        Frames(static_cast<int>(1.2 / kFrame) + 2);
        hitOnce();
    }
    EXPECT_EQ(Ship().Health, 0);
    EXPECT_FALSE(Ship().GetGameObject().IsActiveSelf());
    EXPECT_FALSE(World().IsMovingRoot());

    Ship().Revive(2);
    Frames(1);
    // Drags back by the same 192 pixels: 8.5 - 1.5 = 7. The revived ship is steered again from the
    // place where it died.
    input.MovePointer({0, -192}, {540, 768});
    EXPECT_NEAR(ShipPosition().y, 7, kTolerance);
    EXPECT_GT(TakeVolleys(), 0);
    EXPECT_TRUE(World().IsMovingRoot());
}

}  // namespace
}  // namespace game::test
