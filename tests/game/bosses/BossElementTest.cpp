/*
 * Checks how a boss element gets its health and colour, what it shows, how it takes hits and dies,
 * and what the death of the boss itself changes in the world. The tests set the world's numbers
 * and the element's own factors first and then call Init, which works out the health and prepares
 * the bar. Hits arrive through TakeDamage or through DamageSourceBase with a real bullet. The boss
 * is inactive until StartFight, so tests that need its sound or the stopped scrolling call that
 * first.
 */
#include "engine/audio/AudioQueue.h"
#include "engine/content/ResourceStore.h"
#include "game/bosses/Boss.h"
#include "game/bosses/BossElement.h"
#include "game/enemies/HealthUI.h"
#include "game/units/BulletBase.h"
#include "game/units/DamageSourceBase.h"
#include "tests/game/bosses/BossFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::test {
namespace {

// The ring boss's core stands for any element; its fight has not begun.
class BossElementTest : public BossFixture {
protected:
    BossElementTest() : BossFixture("RingScene") { HoldFire(); }

    BossElement& Core() { return Element("Core"); }
    // Asks for the visual's own switch and not its state in the hierarchy, which would be false
    // for both visuals while the boss above them is inactive.
    bool Shows(const char* visual) { return Core().GetTransform().Find(visual)->GetGameObject().IsActiveSelf(); }
    int EffectsNamed(const std::string& name) {
        int count = 0;
        // Looks among the scene's roots, where a burst stands apart from the element that it
        // outlasts. The comparison adds one for a match and zero otherwise.
        for (const engine::GameObject* root : game.engine.GetScene().Roots()) count += root->GetName() == name;
        return count;
    }
};

struct HealthCase {
    const char* name;
    float multiplier;
    float additional;
    EHitType color;
    int expected;
};

class ElementHealthTest : public BossElementTest, public ::testing::WithParamInterface<HealthCase> {};

// Black elements take the black base health (3), every other colour the white one (5).
TEST_P(ElementHealthTest, ComesFromTheColoursBaseHealthTruncated) {
    // Init reads these bases, so they have to be set before it is called.
    Numerics().blackEnemyHealth = 3;
    Numerics().whiteEnemyHealth = 5;
    Core().healthMultiplier = GetParam().multiplier;
    Core().healthAdditional = GetParam().additional;

    Core().Init(GetParam().color);

    EXPECT_EQ(Core().health, GetParam().expected);
    EXPECT_EQ(Core().HitType(), GetParam().color);
    const HealthUI& bar = *Core().healthUIRef;
    EXPECT_EQ(bar.MaxHealth(), GetParam().expected);
    EXPECT_EQ(bar.CurrentHealth(), GetParam().expected);
    // Both the present and the target alpha are zero, so the bar starts hidden and is not fading
    // in.
    EXPECT_EQ(bar.Alpha(), 0);
    EXPECT_EQ(bar.TargetAlpha(), 0);
    EXPECT_TRUE(Core().IsAlive());
}

// Health is the base times the multiplier plus the addition, cut to a whole number: 3 * 2 + 2 = 8
// for black, 3 * 1.5 = 4.5 cut to 4, 5 * 2 + 2 = 12 for white, and 5 * 1 + 0 = 5 for neutral.
INSTANTIATE_TEST_SUITE_P(Bosses, ElementHealthTest,
                         ::testing::Values(HealthCase{"BlackWithTheDefaults", 2, 2, EHitType::Black, 8},
                                           HealthCase{"FractionTruncated", 1.5f, 0, EHitType::Black, 4},
                                           HealthCase{"White", 2, 2, EHitType::White, 12},
                                           HealthCase{"NeutralTakesTheWhiteBase", 1, 0, EHitType::Neural, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

// The same element is initialised three times, so Init must also switch off the visual that the
// previous colour left on.
TEST_F(BossElementTest, ShowsTheVisualOfItsColourAndANeutralOneShowsNeither) {
    Core().Init(EHitType::Black);
    EXPECT_TRUE(Shows("Black"));
    EXPECT_FALSE(Shows("White"));
    Core().Init(EHitType::White);
    EXPECT_TRUE(Shows("White"));
    EXPECT_FALSE(Shows("Black"));
    Core().Init(EHitType::Neural);
    EXPECT_FALSE(Shows("White"));
    EXPECT_FALSE(Shows("Black"));
}

TEST_F(BossElementTest, IsNotAliveBeforeItsBossInitialisesIt) { EXPECT_FALSE(Core().IsAlive()); }

TEST_F(BossElementTest, DiesOnceWhenAHitTakesItsLastHealth) {
    // A multiplier of zero removes the world's base health, leaving exactly 1 from the addition.
    Core().healthMultiplier = 0;
    Core().healthAdditional = 1;
    Core().worthEx = 7;
    Core().Init(EHitType::Neural);
    // Starts as true, so the check below fails if the event is never raised. The value is taken
    // inside the handler because the element must already count as dead when listeners hear of it.
    bool aliveWhenDiedRaised = true;
    int died = 0;
    Core().died.Subscribe([&] {
        aliveWhenDiedRaised = Core().IsAlive();
        ++died;
    });
    const int experience = Stats().ExperienceThisLevel();

    Core().TakeDamage(5);

    // Health is not held at zero: 1 - 5 = -4, and the bar is given the same negative value.
    EXPECT_EQ(Core().health, -4);
    EXPECT_EQ(Core().healthUIRef->CurrentHealth(), -4);  // every block empty
    EXPECT_EQ(died, 1);
    EXPECT_FALSE(aliveWhenDiedRaised);
    EXPECT_FALSE(Core().GetGameObject().IsActiveSelf());
    EXPECT_EQ(Stats().ExperienceThisLevel(), experience + 7);
    EXPECT_EQ(EffectsNamed("BlackBurst"), 1);  // the neutral colour's effect
    EXPECT_EQ(EffectsNamed("WhiteBurst"), 0);

    Core().TakeDamage(1);  // a late hit on the dead element
    // The late hit still lowers the number, from -4 to -5, but raises no second death.
    EXPECT_EQ(Core().health, -5);
    EXPECT_EQ(died, 1);
}

TEST_F(BossElementTest, AShieldIsHitButNeverHurt) {
    StartFight();  // an inactive boss's sound stays silent
    game.engine.Audio().SetOutputAttached(true);
    Core().unitTag = UnitTag::TakeZeroDamage;
    Core().Init(EHitType::Black);
    engine::GameObject& bullet = game.engine.Instantiate(*game.engine.Resources().FindTemplate("ShipBullet"));

    DamageSourceBase::ResolveDamage(*bullet.GetComponent<BulletBase>(), Core());

    // The health is what Init gave, so the hit took nothing. The bar being asked to appear and the
    // one queued sound show that the hit was registered all the same.
    EXPECT_EQ(Core().health, 4);
    EXPECT_TRUE(Core().IsAlive());
    EXPECT_EQ(Core().healthUIRef->TargetAlpha(), 1);
    EXPECT_EQ(game.engine.Audio().Pending().size(), 1u) << "the boss's hit sound";
}

TEST_F(BossElementTest, RandomColoursFollowTheWorldsColourPreferences) {
    const auto blackShare = [this](int blackIncrease) {
        Numerics().blackEnemyNumIncrease = blackIncrease;
        int black = 0;
        constexpr int kDraws = 3000;
        for (int i = 0; i < kDraws; ++i) {
            Core().InitRandomColor();
            // The comparison counts as one or zero, so the sum is the number of black draws.
            black += Core().HitType() == EHitType::Black;
        }
        return static_cast<double>(black) / kDraws;
    };
    // At an even chance, the share over 3000 draws has a standard deviation of about 0.009, so
    // 0.03 leaves room for more than three of them. An increase of 2 is expected to move black
    // from one half to 4 of 6.
    EXPECT_NEAR(blackShare(0), 0.5, 0.03);
    EXPECT_NEAR(blackShare(2), 4.0 / 6, 0.03);
}

TEST_F(BossElementTest, TheBossesDeathResumesScrollingHidesItAndCountsItOnce) {
    CountBossDestroyed();
    StartFight();
    // The fight must have stopped the scrolling first, or the check that death resumes it would
    // prove nothing.
    ASSERT_FALSE(World().IsMovingRoot());

    BossAs<Boss>().Die();

    EXPECT_TRUE(World().IsMovingRoot());
    EXPECT_FALSE(BossObject().IsActiveSelf());
    // The element is hidden through the boss above it, so the state in the hierarchy is checked
    // and not its own switch.
    EXPECT_FALSE(Element("Outer0").GetGameObject().IsActiveInHierarchy());
    EXPECT_EQ(Stats().DestroyedBosses(), 1);
    EXPECT_EQ(bossDestroyedRaised, 1);
}

}  // namespace
}  // namespace game::test
