/*
 * Checks an enemy through its life: shooting by a schedule, health and its bar, colour, body
 * damage and the ways it can end. Death by damage raises an event, leaves a burst and pays the
 * ship, while removal on touching the ship does none of these. Tests make an enemy, set its
 * fields, and then hit it through its damage taker, call it directly or let frames run. A counting
 * gun records when it fired, and an engine Ref tells whether an object still exists after it may
 * have been destroyed.
 */
#include "game/enemies/Crystal.h"
#include "game/enemies/HealthUI.h"
#include "game/player/PlayerStats.h"
#include "game/units/DamageTakerBase.h"
#include "tests/game/enemies/EnemiesTest.h"

#include <string>
#include <vector>

namespace game::test {
namespace {

class SimpleEnemyTest : public EnemiesTest {
public:
    // The gun sits on a child of the enemy. The schedule is indexed by shoot level, so entry 0
    // governs an enemy at level 0 and entry 1 takes over after SetCurrentShootLevel(1).
    CountingGun& GiveGun(SimpleEnemy& enemy, std::vector<EnemyShootLevelDef> schedule) {
        auto& gun = Engine().CreateObject("Gun", &enemy.GetTransform()).AddComponent<CountingGun>();
        enemy.bulletSpawner = &gun;
        enemy.shootLevelDefs = std::move(schedule);
        return gun;
    }
};

TEST_F(SimpleEnemyTest, ShootsItsVolleysAfterRandomPausesOrNotAtAll) {
    constexpr double kFrame = 0.05;
    CountingGun& threeVolleys =
        GiveGun(NewEnemy(), {{.maxShootCount = 3, .canShootChance = 1, .shootIntervalRange = {2, 5}}});
    // Each of the two silent enemies has one reason not to shoot: this one is certain to be
    // allowed but has no volleys, the next has three volleys but no chance.
    CountingGun& noVolleys = GiveGun(NewEnemy(), {{.maxShootCount = 0, .canShootChance = 1}});
    CountingGun& neverShoots = GiveGun(NewEnemy(), {{.maxShootCount = 3, .canShootChance = 0}});

    // Three pauses of at most 5 s take about 15 s, so there is ample time for a fourth volley,
    // which the count below rules out.
    Seconds(30, kFrame);

    const std::vector<double>& at = threeVolleys.firedAt;
    ASSERT_EQ(at.size(), 3u);
    // Waits end on frame boundaries, so a pause can look longer than the 5 s it was drawn from;
    // the first volley is allowed two frames of 0.05 s for this and later ones a single frame.
    EXPECT_LE(at[0], 5 + 2 * kFrame);
    for (std::size_t i = 1; i < at.size(); ++i) {
        // A wait never ends early, so the lower bound needs no frame of slack, only room for
        // rounding.
        EXPECT_GE(at[i] - at[i - 1], 2 - 1e-9) << i;
        EXPECT_LE(at[i] - at[i - 1], 5 + kFrame + 1e-9) << i;
    }
    EXPECT_TRUE(noVolleys.firedAt.empty());
    EXPECT_TRUE(neverShoots.firedAt.empty());
}

TEST_F(SimpleEnemyTest, ShootingFollowsAChangeOfShootLevelAtItsNextStep) {
    SimpleEnemy& enemy = NewEnemy();
    CountingGun& gun = GiveGun(enemy, {{.maxShootCount = 5, .canShootChance = 1, .shootIntervalRange = {1, 1}},
                                       {.maxShootCount = 1, .canShootChance = 1, .shootIntervalRange = {1, 1}}});
    while (gun.firedAt.empty()) Frames(1);

    // One volley has been fired, and level 1 allows one. The count carries over the change; if it
    // started again from zero, the gun would fire once more and the total would be 2.
    enemy.SetCurrentShootLevel(1);
    Seconds(10);

    EXPECT_EQ(gun.firedAt.size(), 1u) << "the count already fired reaches the new level's maximum";
}

TEST_F(SimpleEnemyTest, ShootLevelIsClampedIntoTheSchedule) {
    SimpleEnemy& enemy = NewEnemy();
    enemy.shootLevelDefs = {{.maxShootCount = 10}, {.maxShootCount = 20}, {.maxShootCount = 30}};
    // Three entries give the levels 0 to 2: level 7 falls back to 2, which holds 30, and level -1
    // to 0, which holds 10.
    const struct {
        int level;
        int maxShootCount;
    } cases[] = {{7, 30}, {-1, 10}, {1, 20}};
    for (const auto& c : cases) {
        enemy.SetCurrentShootLevel(c.level);
        EXPECT_EQ(enemy.CurrentShootLevelDef().maxShootCount, c.maxShootCount) << "level " << c.level;
    }
}

TEST_F(SimpleEnemyTest, DiesOnceWhenHealthDropsBelowZeroAndPaysTheShip) {
    SimpleEnemy& enemy = NewEnemy("Grunt", {1, 2});
    const engine::Ref<engine::GameObject> object(enemy.GetGameObject());
    int deaths = 0;
    enemy.died.Subscribe([&] { ++deaths; });
    Frames(1);

    // The enemy has health 1, and 1 - 3 = -2 is stored without a cut at zero. The next hit reaches
    // an enemy that is dead but not yet removed, and must not count or pay a second time.
    enemy.DamageTaker()->TakeDamage(3);
    EXPECT_EQ(enemy.DamageTaker()->Health(), -2);
    enemy.DamageTaker()->TakeDamage(1);

    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(enemy.IsAlive());
    EXPECT_EQ(Stats().ExperienceThisLevel(), 2);
    EXPECT_EQ(Stats().DestroyedEnemies(), 1);
    const auto effects = Live("WhiteBurst");
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0]->GetTransform().Position(), (engine::Vec3{1, 2, 0}));
    // Without a parent the effect is not tied to the enemy, which is destroyed in the next frame.
    EXPECT_EQ(effects[0]->GetTransform().Parent(), nullptr);
    Frames(1);
    EXPECT_FALSE(object);
}

TEST_F(SimpleEnemyTest, TheDieEffectIsTheWhiteOneOnlyForAWhiteEnemy) {
    const struct {
        EHitType color;
        const char* effect;
    } cases[] = {{EHitType::White, "WhiteBurst"}, {EHitType::Black, "BlackBurst"}, {EHitType::Neural, "BlackBurst"}};
    for (const auto& c : cases) {
        SimpleEnemy& enemy = NewEnemy();
        enemy.SwitchColor(c.color);
        Frames(1);
        enemy.Die();
        EXPECT_EQ(Live(c.effect).size(), 1u) << c.effect;
        // The wait clears away the burst before the next case; Black and Neural both look for a
        // BlackBurst and expect exactly one.
        Seconds(1);
    }
}

TEST_F(SimpleEnemyTest, AMissingDieEffectIsReportedAndTheDeathStillPays) {
    SimpleEnemy& enemy = NewEnemy();
    // Only the black effect is taken away and the enemy is black, so the missing WhiteBurst below
    // shows that there is no fallback to the other colour.
    enemy.dieEffectBlack = nullptr;
    enemy.SwitchColor(EHitType::Black);
    const engine::Ref<engine::GameObject> object(enemy.GetGameObject());
    Frames(1);

    enemy.DamageTaker()->TakeDamage(1);
    Frames(1);

    EXPECT_FALSE(object);
    EXPECT_EQ(Stats().DestroyedEnemies(), 1);
    EXPECT_TRUE(Live("WhiteBurst").empty());
    EXPECT_TRUE(game.capture->Contains("SimpleEnemy: 'Grunt' has no die effect for its colour."));
}

TEST_F(SimpleEnemyTest, HealthFromTheBaseRoundsHalvesToEven) {
    // Health is multiplier * base + extra, rounded once at the end with halves going to the even
    // number. 1.5 * 3 = 4.5 gives 4, and with 1 extra 5.5 gives 6; rounding before the addition
    // would give 5. 0.5 * 5 = 2.5 gives 2.
    const struct {
        float multiplier;
        float extra;
        int base;
        int health;
    } cases[] = {{1.5f, 0, 3, 4}, {1.5f, 1, 3, 6}, {1, 0, 2, 2}, {0.5f, 0, 5, 2}};
    for (const auto& c : cases) {
        SimpleEnemy& enemy = NewEnemy();
        enemy.healthMultiplier = c.multiplier;
        enemy.healthExtra = c.extra;
        enemy.InitializeHealthWithBaseMaxHealth(c.base);
        EXPECT_EQ(enemy.DamageTaker()->Health(), c.health) << c.multiplier << " x " << c.base << " + " << c.extra;
    }
}

TEST_F(SimpleEnemyTest, HealthSizesTheEnemyWhileItsHiddenBarKeepsItsSize) {
    SimpleEnemy& enemy = NewEnemy();
    HealthUI& bar = *enemy.healthUI;

    enemy.InitializeHealth(3);

    EXPECT_NEAR(enemy.GetTransform().LocalScale().x, 1.216f, 1e-5);
    EXPECT_NEAR(enemy.GetTransform().LocalScale().z, 1.216f, 1e-5);
    // The bar is a child and would grow with the enemy, so it takes the inverse scale: 1.216 * (1
    // / 1.216) = 1, its size in the world.
    EXPECT_NEAR(bar.GetTransform().LocalScale().y, 1 / 1.216f, 1e-5);
    EXPECT_NEAR(bar.GetTransform().LossyScale().x, 1, 1e-5);
    EXPECT_EQ(bar.MaxHealth(), 3);
    EXPECT_EQ(bar.Alpha(), 0);
    // Alpha and target are both 0, so the bar is hidden at once and has nothing to fade toward.
    EXPECT_EQ(bar.TargetAlpha(), 0);

    Frames(1);
    EXPECT_EQ(enemy.DamageTaker()->Health(), 3) << "the first frame keeps the health given before it";
    EXPECT_EQ(bar.Alpha(), 0) << "hidden until the first hit";

    enemy.DamageTaker()->TakeDamage(1);
    EXPECT_EQ(bar.CurrentHealth(), 2);
    // The hit sets only the target; the alpha itself climbs over the frames that follow.
    EXPECT_EQ(bar.TargetAlpha(), 1);
    EXPECT_TRUE(enemy.IsAlive());
}

TEST_F(SimpleEnemyTest, SwitchColorRecoloursTakerBarAndVisuals) {
    SimpleEnemy& enemy = NewEnemy();
    const auto visible = [&](const char* visual) {
        return enemy.GetTransform().Find(visual)->GetGameObject().IsActiveSelf();
    };

    enemy.SwitchColor(EHitType::Black);
    EXPECT_EQ(enemy.HitType(), EHitType::Black);
    EXPECT_EQ(enemy.healthUI->UnitColor(), EHitType::Black);
    EXPECT_TRUE(visible("Black"));
    EXPECT_FALSE(visible("White"));

    // Neural has no visual of its own and shows the white one, so the switch must also turn the
    // black one off again.
    enemy.SwitchColor(EHitType::Neural);
    EXPECT_EQ(enemy.DamageTaker()->HitType(), EHitType::Neural);
    EXPECT_FALSE(visible("Black"));
    EXPECT_TRUE(visible("White"));
}

TEST_F(SimpleEnemyTest, TheBodyHurtsOnlyTheShip) {
    SimpleEnemy& enemy = NewEnemy();
    DamageTakerBase& otherEnemy = *NewEnemy().DamageTaker();

    EXPECT_EQ(enemy.GetDamageResultTo(Ship()), (DamageResult{.dealDamage = true, .sourceSurvives = true}));
    EXPECT_EQ(enemy.GetDamageResultTo(otherEnemy), (DamageResult{.dealDamage = false, .sourceSurvives = true}));
    // The flag changes only the enemy's own fate; the damage to the ship is dealt either way.
    enemy.selfDestroyWhenHitPlayer = true;
    EXPECT_EQ(enemy.GetDamageResultTo(Ship()), (DamageResult{.dealDamage = true, .sourceSurvives = false}));
    EXPECT_EQ(enemy.GetDamage(), 1);
}

struct BodyContactCase {
    const char* name;
    bool selfDestroy;
    bool shipInvincible;
};

class BodyContactTest : public SimpleEnemyTest, public ::testing::WithParamInterface<BodyContactCase> {};

TEST_P(BodyContactTest, TouchingTheShipCostsItOneHitAndMayRemoveTheEnemyWithoutPay) {
    const BodyContactCase& c = GetParam();
    int shipHits = 0;
    Ship().damageTaken.Subscribe([&] { ++shipHits; });
    if (c.shipInvincible) Ship().StartInvincible(10);
    // Placed right on the ship, so the two bodies overlap from the start and no movement is
    // needed.
    SimpleEnemy& enemy = NewEnemy("Grunt", engine::XY(Ship().GetTransform().Position()));
    enemy.selfDestroyWhenHitPlayer = c.selfDestroy;
    // With the ship's own colour, a rule that let hits of the same colour pass would show up as no
    // hit at all.
    enemy.SwitchColor(Ship().HitType());
    const engine::Ref<engine::GameObject> object(enemy.GetGameObject());
    int deaths = 0;
    enemy.died.Subscribe([&] { ++deaths; });

    Frames(2);

    EXPECT_EQ(shipHits, c.shipInvincible ? 0 : 1) << "whatever the colours";
    // An invincible ship has its collider switched off, so there is no contact at all.
    EXPECT_EQ(static_cast<bool>(object), !c.selfDestroy || c.shipInvincible);
    // Going by contact is not a death: no event, no pay and no burst, even where the enemy was
    // removed.
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(Stats().ExperienceThisLevel(), 0);
    EXPECT_EQ(Stats().DestroyedEnemies(), 0);
    EXPECT_TRUE(Live("WhiteBurst").empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, BodyContactTest,
                         ::testing::Values(BodyContactCase{"Stays", false, false},
                                           BodyContactCase{"SelfDestroys", true, false},
                                           BodyContactCase{"NoContactWithAnInvincibleShip", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SimpleEnemyTest, ACrystalAlsoPaysAntiMatter) {
    SimpleEnemy& crystal = NewEnemy("GruntCrystal");
    Frames(1);
    // Anti-matter is measured as a gain over this value, whereas experience and kills are compared
    // as totals that start from 0.
    const int antiMatter = Stats().AntiMatterCount();

    crystal.DamageTaker()->TakeDamage(1);

    EXPECT_EQ(Stats().ExperienceThisLevel(), 3);
    EXPECT_EQ(Stats().DestroyedEnemies(), 1);
    EXPECT_EQ(Stats().AntiMatterCount(), antiMatter + 2);
}

TEST_F(SimpleEnemyTest, AnEnemyWithoutHealthComponentIsRemovedWithAnError) {
    // The prototype gets the enemy component alone, so its instance finds no damage taker, logs
    // the error and is gone after one frame.
    engine::GameObject& prototype = Engine().Resources().Prototypes().NewObject("Hollow");
    prototype.AddComponent<SimpleEnemy>();

    const engine::Ref<engine::GameObject> hollow(Engine().Instantiate(prototype));
    Frames(1);

    EXPECT_FALSE(hollow);
    EXPECT_TRUE(
        game.capture->Contains("SimpleEnemy: 'Hollow' has no DamageTakerBase on its object, so it is removed."));
}

}  // namespace
}  // namespace game::test
