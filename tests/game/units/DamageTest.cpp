/*
 * Checks how a damage source and a damage taker settle a hit, from the bare verdict up to contacts
 * found by physics. The parameterised suites first read the verdict through GetDamageResultTo,
 * then apply it through ResolveDamage and compare health, raised events and the fate of the source
 * with a table row. The remaining tests cover the taker's health by itself and the contact paths
 * that lead to the same resolution. A source is watched through an engine::Ref, which turns false
 * once the source is gone.
 */
#include "engine/physics/BoxCollider.h"
#include "game/units/DamageSourceBase.h"
#include "game/units/DamageTakerBase.h"
#include "tests/game/units/UnitsTest.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace game::test {
namespace {

class DamageTest : public UnitsTest {
public:
    // The source gets a small trigger circle and a rigid body, so a taker placed close by gives a
    // contact, while one at kOutOfReach leaves it to the test to call the rules directly.
    DamageSourceBase& NewSource(EUnitCamp camp, EHitType colour, int damage = 4, bool nevenDestroy = false) {
        engine::GameObject& object = NewObject("Source");
        object.SetLayer(Layer("PlayerBullet"));
        auto& collider = object.AddComponent<engine::CircleCollider>();
        collider.SetTrigger(true);
        collider.SetRadius(0.1f);
        object.AddComponent<engine::Rigidbody>();
        auto& source = object.AddComponent<DamageSourceBase>();
        source.unitCamp = camp;
        source.hitType = colour;
        source.damage = damage;
        source.nevenDestroy = nevenDestroy;
        return source;
    }
    static engine::Collider& ColliderOf(const engine::Component& component) {
        return *component.GetGameObject().GetComponent<engine::Collider>();
    }
    // Every event a taker raises, in order.
    static std::vector<std::string>& Watch(DamageTakerBase& taker, std::vector<std::string>& events) {
        // The lambdas keep a reference to the vector, so it must outlive any event the taker can
        // still raise. Both write to one list, which lets a test compare the order across the two
        // events.
        taker.healthChanged.Subscribe(
            [&events](int delta) { events.push_back("healthChanged " + std::to_string(delta)); });
        taker.damageTaken.Subscribe(
            [&events](int damage) { events.push_back("damageTaken " + std::to_string(damage)); });
        return events;
    }
};

struct RuleCase {
    const char* name;
    EUnitCamp sourceCamp;
    EHitType sourceColour;
    EUnitCamp takerCamp;
    EHitType takerColour;
    DamageResult expected;
};

void PrintTo(const RuleCase& c, std::ostream* out) { *out << c.name; }

class DamageRuleTest : public DamageTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(DamageRuleTest, SourceJudgesBySideThenColour) {
    const RuleCase& c = GetParam();
    const DamageSourceBase& source = NewSource(c.sourceCamp, c.sourceColour);
    const DamageTakerBase& taker = NewTaker(kOutOfReach, c.takerCamp, c.takerColour);
    EXPECT_EQ(source.GetDamageResultTo(taker), c.expected);
}

// The two flags are independent: a hit within one side changes nothing, while a same-colour hit on
// another side deals no damage and still costs the source.
constexpr DamageResult kHarmlessAndKept{.dealDamage = false, .sourceSurvives = true};
constexpr DamageResult kDamagesAndUsedUp{.dealDamage = true, .sourceSurvives = false};
constexpr DamageResult kHarmlessButUsedUp{.dealDamage = false, .sourceSurvives = false};

using enum EUnitCamp;
using enum EHitType;

// Side is judged first, so within one side White against Black makes no difference. Across sides,
// equal colours block the damage. Neural is compared like the other colours: against White it
// differs and deals damage, but Neural on Neural is a match that merely uses up the source.
INSTANTIATE_TEST_SUITE_P(
    SideAndColour, DamageRuleTest,
    ::testing::Values(RuleCase{"OwnSideSameColour", Player, White, Player, White, kHarmlessAndKept},
                      RuleCase{"OwnSideOtherColour", Player, White, Player, Black, kHarmlessAndKept},
                      RuleCase{"MonstersAmongThemselves", Monster, Black, Monster, White, kHarmlessAndKept},
                      RuleCase{"OtherSideOtherColour", Player, White, Monster, Black, kDamagesAndUsedUp},
                      RuleCase{"OtherSideSameColour", Player, White, Monster, White, kHarmlessButUsedUp},
                      RuleCase{"NeutralSideCountsAsOther", Player, Black, Neutrality, White, kDamagesAndUsedUp},
                      RuleCase{"NeuralTakerHitByWhite", Player, White, Monster, Neural, kDamagesAndUsedUp},
                      RuleCase{"NeuralTakerHitByBlack", Player, Black, Monster, Neural, kDamagesAndUsedUp},
                      RuleCase{"NeuralSourceHitsWhite", Monster, Neural, Player, White, kDamagesAndUsedUp},
                      RuleCase{"NeuralOnNeural", Monster, Neural, Player, Neural, kHarmlessButUsedUp}),
    [](const auto& info) { return std::string(info.param.name); });

struct ResolveCase {
    const char* name;
    EHitType takerColour;
    EUnitCamp takerCamp;
    UnitTag tag;
    bool nevenDestroy;
    int healthAfter;
    std::vector<std::string> events;
    bool sourceKept;
};

void PrintTo(const ResolveCase& c, std::ostream* out) { *out << c.name; }

class ResolveDamageTest : public DamageTest, public ::testing::WithParamInterface<ResolveCase> {};

// The source is (Player, White) with damage 4; the taker starts at health 10.
TEST_P(ResolveDamageTest, AppliesTheVerdictDamageFirst) {
    const ResolveCase& c = GetParam();
    DamageSourceBase& source = NewSource(Player, White, 4, c.nevenDestroy);
    DamageTakerBase& taker = NewTaker(kOutOfReach, c.takerCamp, c.takerColour);
    taker.unitTag = c.tag;
    std::vector<std::string> events;
    Watch(taker, events);
    const engine::Ref<DamageSourceBase> handle(source);

    DamageSourceBase::ResolveDamage(source, taker);
    // Lets a destruction requested by ResolveDamage finish before the handle is read.
    RunFrames(1);

    EXPECT_EQ(taker.Health(), c.healthAfter);
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(static_cast<bool>(handle), c.sourceKept);
}

// With damage 4 a plain hit takes health from 10 to 6 and raises healthChanged before damageTaken.
// A TakeZeroDamage taker still reports damageTaken 0, but its health stays at 10, so there is no
// healthChanged. In the rows with nevenDestroy set, the outcome for the taker is the same and the
// source is kept.
INSTANTIATE_TEST_SUITE_P(
    TagsAndNeverDestroy, ResolveDamageTest,
    ::testing::Values(
        ResolveCase{"Damaged", Black, Monster, UnitTag::None, false, 6, {"healthChanged -4", "damageTaken 4"}, false},
        ResolveCase{"ZeroDamageTaker", Black, Monster, UnitTag::TakeZeroDamage, false, 10, {"damageTaken 0"}, false},
        ResolveCase{"SameColour", White, Monster, UnitTag::None, false, 10, {}, false},
        ResolveCase{"OwnSide", Black, Player, UnitTag::None, false, 10, {}, true},
        ResolveCase{"NeverDestroyedDamages",
                    Black,
                    Monster,
                    UnitTag::None,
                    true,
                    6,
                    {"healthChanged -4", "damageTaken 4"},
                    true},
        ResolveCase{"NeverDestroyedSameColour", White, Monster, UnitTag::None, true, 10, {}, true},
        ResolveCase{
            "NeverDestroyedZeroDamage", Black, Monster, UnitTag::TakeZeroDamage, true, 10, {"damageTaken 0"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DamageTest, HealthMayGoBelowZeroAndReportsTheChangeBeforeTheHit) {
    DamageTakerBase& taker = NewTaker({}, Monster, Black, 3);
    std::vector<std::string> events;
    Watch(taker, events);
    taker.TakeDamage(5);
    EXPECT_EQ(taker.Health(), -2);
    EXPECT_EQ(events, (std::vector<std::string>{"healthChanged -5", "damageTaken 5"}));

    // Setting the value that health already has must raise nothing, so the events of the hit are
    // cleared first.
    events.clear();
    taker.SetHealth(-2);
    EXPECT_TRUE(events.empty());
}

// Physics reports the contact; staying in it does not repeat it.
TEST_F(DamageTest, TriggerContactIsResolvedOnceWhenItBegins) {
    // nevenDestroy keeps the source in contact for all five frames; a source used up by the first
    // hit could not show a repeat. One hit of 1 leaves 9, where a hit per frame would leave 5.
    DamageSourceBase& source = NewSource(Player, White, 1, true);
    DamageTakerBase& taker = NewTaker({0.3f, 0.0f}, Monster, Black);
    RunFrames(5);
    EXPECT_EQ(taker.Health(), 9);
    (void)source;
}

TEST_F(DamageTest, SolidCollisionIsResolvedToo) {
    DamageSourceBase& source = NewSource(Player, White);
    // NewSource makes a trigger; turning that off sends the same source down the solid collision
    // path.
    source.GetComponent<engine::CircleCollider>()->SetTrigger(false);
    DamageTakerBase& taker = NewTaker({0.3f, 0.0f}, Monster, Black);
    const engine::Ref<DamageSourceBase> handle(source);
    RunFrames(1);
    EXPECT_EQ(taker.Health(), 6);
    EXPECT_FALSE(handle);
}

TEST_F(DamageTest, ContactWithoutTakerIsIgnored) {
    DamageSourceBase& source = NewSource(Player, White);
    engine::GameObject& wall = NewObject("Wall");
    wall.SetLayer(Layer("Enemy"));
    wall.AddComponent<engine::BoxCollider>();
    const engine::Ref<DamageSourceBase> handle(source);

    // Handing over the wall's collider directly makes sure the handler meets an object without a
    // taker. The frames that follow give a wrongly requested destruction time to happen.
    source.OnTriggerEnter(ColliderOf(wall.GetTransform()));
    RunFrames(2);

    EXPECT_TRUE(handle);
    EXPECT_TRUE(capture->Messages().empty());
}

}  // namespace
}  // namespace game::test
