/*
 * Checks how cards, combined modifiers and the apply helper pass questions and applications on to
 * their modifiers, mostly with probes that give a set answer and log when they are applied.
 * Applying doesn't ask for applicability first; that answer counts earlier, when a generator draws
 * a card. A card refreshes the display once after its modifiers, while a combined modifier or the
 * helper does not refresh it. Other tests cover the order of steps in resolving a level, the run's
 * generators, and what holds with no run open.
 */
#include "engine/content/ResourceStore.h"
#include "game/core/OptionalPrefabGenerator.h"
#include "game/core/RandomPrefabsContainer.h"
#include "game/upgrades/CombinedModifier.h"
#include "game/upgrades/DrawLevelUpCards.h"
#include "game/upgrades/ModifierApplyHelper.h"
#include "game/upgrades/UpgradeHealth.h"
#include "game/upgrades/UpgradeObject.h"
#include "tests/game/upgrades/ProbeModifier.h"
#include "tests/game/upgrades/UpgradesFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace game::test {
namespace {

// Without a log, applied stays empty and applying the probe does nothing. The callback keeps a
// copy of the label but only a pointer to the log, so the log has to outlive the last application.
std::shared_ptr<ProbeModifier> Probe(bool applicable, std::vector<std::string>* log = nullptr,
                                     const std::string& label = "") {
    auto probe = std::make_shared<ProbeModifier>();
    probe->applicable = applicable;
    if (log) probe->applied = [log, label] { log->push_back(label); };
    return probe;
}

class ModifierFrameworkTest : public UpgradesFixture {
protected:
    // The engine's object holds the component, so the returned reference is good only while that
    // object exists.
    UpgradeObject& Card(const std::string& name, std::vector<std::shared_ptr<WorldModifierBase>> upgrades) {
        auto& card = engine.CreateObject(name).AddComponent<UpgradeObject>();
        card.upgrades = std::move(upgrades);
        return card;
    }
};

TEST_F(ModifierFrameworkTest, ACardAppliesItsModifiersInOrderWithoutAskingThenRefreshesOnce) {
    std::vector<std::string> log;
    const UpgradeObject& card = Card("Card", {Probe(true, &log, "first"), Probe(false, &log, "second")});
    const int before = Refreshes();

    card.Apply(Ship(), World());

    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(Refreshes(), before + 1);
}

TEST_F(ModifierFrameworkTest, AnEmptyCardIsSelectableAndApplyingItOnlyRefreshes) {
    const UpgradeObject& card = Card("Empty", {});
    const int before = Refreshes();
    EXPECT_TRUE(card.CanSelect());
    card.Apply(Ship(), World());
    EXPECT_EQ(Refreshes(), before + 1);
}

TEST_F(ModifierFrameworkTest, ACardWithOneInapplicableModifierIsNeverDrawn) {
    UpgradeObject& stale = Card("Stale", {Probe(true), Probe(false)});
    UpgradeObject& fresh = Card("Fresh", {Probe(true)});
    EXPECT_FALSE(stale.CanSelect());
    EXPECT_TRUE(fresh.CanSelect());

    // The stale card has 100 of the 101 parts of the weight, so a draw that ignored CanSelect
    // would almost surely return it within 50 tries.
    RandomPrefabsContainer container;
    container.prefabsPool = {{.weight = 100, .prefab = stale.GetGameObject()},
                             {.weight = 1, .prefab = fresh.GetGameObject()}};
    for (int i = 0; i < 50; ++i) EXPECT_EQ(container.NextRandom(engine.GetRandom(), nullptr), &fresh.GetGameObject());
}

struct CombinedCase {
    const char* name;
    bool needToBeAllApplicable;
    std::vector<bool> parts;
    bool applicable;
};

// With no parts, needing all holds because nothing objects, and needing any fails because nothing
// agrees.
const CombinedCase kCombinedCases[] = {
    {"EmptyNeedingAll", true, {}, true},
    {"EmptyNeedingAny", false, {}, false},
    {"OneOfTwoNeedingAny", false, {true, false}, true},
    {"OneOfTwoNeedingAll", true, {false, true}, false},
    {"NoneNeedingAny", false, {false, false}, false},
    {"AllNeedingAll", true, {true, true}, true},
};

class CombinedModifierTest : public ModifierFrameworkTest, public ::testing::WithParamInterface<CombinedCase> {};

TEST_P(CombinedModifierTest, PartsCombineTheirApplicabilityAndAreAllApplied) {
    const CombinedCase& combined = GetParam();
    std::vector<std::string> log;
    CombinedModifier modifier;
    modifier.needToBeAllApplicable = combined.needToBeAllApplicable;
    std::vector<std::string> expectedLog;
    // The index serves as the label, so the log shows both that a part was applied and its place:
    // parts {false, true} must log 0, then 1.
    for (std::size_t i = 0; i < combined.parts.size(); ++i) {
        modifier.modifiers.push_back(Probe(combined.parts[i], &log, std::to_string(i)));
        expectedLog.push_back(std::to_string(i));
    }
    const int before = Refreshes();

    EXPECT_EQ(modifier.IsApplicable(Ship(), World()), combined.applicable);
    // With a run open, CanSelect has to agree with IsApplicable for that run's ship and world.
    EXPECT_EQ(modifier.CanSelect(), combined.applicable);
    modifier.Apply(Ship(), World());
    EXPECT_EQ(log, expectedLog);
    EXPECT_EQ(Refreshes(), before);  // only a card refreshes
}

INSTANTIATE_TEST_SUITE_P(Combinations, CombinedModifierTest, ::testing::ValuesIn(kCombinedCases),
                         [](const auto& info) { return info.param.name; });

TEST_F(ModifierFrameworkTest, TheApplyHelperAppliesItsModifierWhenItHasOne) {
    std::vector<std::string> log;
    auto& helper = engine.CreateObject("Button").AddComponent<ModifierApplyHelper>();
    // No modifier is set yet, so this call has to get by without one.
    helper.Apply();

    helper.fixedModifier = Probe(false, &log, "fixed");
    const int before = Refreshes();
    helper.Apply();
    EXPECT_EQ(log, std::vector<std::string>{"fixed"});
    EXPECT_EQ(Refreshes(), before);
}

TEST_F(ModifierFrameworkTest, ResolvingALevelAppliesTheCardBeforeCountingAndReporting) {
    std::vector<std::string> log;
    PlayerStats& stats = Ship().PlayerStats();
    auto probe = Probe(true);
    // Both callbacks read the level at the moment they run: 0 inside the card's modifier, then 1
    // in the event. The refresh count logged by the event is already one higher, so the card has
    // finished its refresh before the level is reported.
    probe->applied = [&] { log.push_back("applied at resolved level " + std::to_string(stats.ResolvedLevel())); };
    const UpgradeObject& card = Card("Card", {probe});
    stats.levelResolved.Subscribe([&] {
        log.push_back("resolved " + std::to_string(stats.ResolvedLevel()) + " after " +
                      std::to_string(Refreshes()) + " refreshes");
    });
    const int before = Refreshes();

    stats.ResolveLevel(card);

    EXPECT_EQ(log, (std::vector<std::string>{"applied at resolved level 0",
                                             "resolved 1 after " + std::to_string(before + 1) + " refreshes"}));
}

TEST_F(ModifierFrameworkTest, TheRunResetsItsGeneratorsAndDrawsThreeLevelUpCards) {
    const auto* elites = World().EliteEnemyGenerator();
    ASSERT_NE(elites, nullptr);
    EXPECT_EQ(elites->availablePrefabs,
              (std::vector<engine::Ref<engine::GameObject>>{engine.Resources().FindTemplate("EliteA")}));

    const auto cards = DrawLevelUpCards(World());
    ASSERT_EQ(cards.size(), 3u);
    for (const auto& card : cards) {
        // Stops at an empty reference, since the next line follows it. The cards drawn are
        // templates, not copies placed in the scene.
        ASSERT_TRUE(card);
        EXPECT_TRUE(card->GetGameObject().IsPrototype());
    }
}

// The fixture's second card has the weight 0 in its file.
TEST_F(ModifierFrameworkTest, AWeightOfZeroOrLessIsRepairedToOneWhenLoaded) {
    const auto cards = engine.Resources().FindAsset<RandomPrefabsContainer>("LevelUpCards");
    ASSERT_NE(cards, nullptr);
    EXPECT_FLOAT_EQ(cards->prefabsPool[1].weight, 1);
    EXPECT_TRUE(game.capture->Contains(
        "assets/generators/LevelUpCards.json: /prefabsPool/1/weight: expected a weight above 0, found 0; 1 is used"));
}

TEST(ModifierOutsideARunTest, EveryCardAndModifierIsSelectable) {
    // No scene is opened, so there is no run whose ship and world could be asked, and even a probe
    // that answers false counts as selectable.
    GameTestEngine game;
    auto& card = game.engine.CreateObject("Card").AddComponent<UpgradeObject>();
    card.upgrades = {Probe(false)};
    EXPECT_TRUE(card.CanSelect());
    EXPECT_TRUE(Probe(false)->CanSelect());
}

// A cap asked for with no run root comes from the tuning's defaults (maximum health 10).
TEST(ModifierOutsideARunTest, CapsComeFromTheTuningDefaults) {
    GameTestEngine game;
    auto& ship = game.engine.CreateObject("Ship").AddComponent<PlayerAirplane>();
    auto& world = game.engine.CreateObject("World").AddComponent<GameWorld>();
    const UpgradeHealth health;
    // One below the default cap of 10 leaves room for the upgrade; at 10 there is none.
    ship.MaxHealth = 9;
    EXPECT_TRUE(health.IsApplicable(ship, world));
    ship.MaxHealth = 10;
    EXPECT_FALSE(health.IsApplicable(ship, world));
}

}  // namespace
}  // namespace game::test
