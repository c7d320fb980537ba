/*
 * Checks the upgrade cards of the shipped game, both as content and in play. The content tests
 * walk the prefab pools of the named generators and compare their cards with the template files
 * and with the expected modifier kinds. The play tests take cards through the level-up draw or
 * apply one directly to the running ship and world, and then look at the limits and unlocks that
 * result.
 */
#include "engine/Engine.h"
#include "engine/content/ResourceStore.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameWorld.h"
#include "game/core/OptionalPrefabGenerator.h"
#include "game/core/RandomPrefabsContainer.h"
#include "game/core/RunLookup.h"
#include "game/player/PlayerAirplane.h"
#include "game/player/PlayerBulletSpawner.h"
#include "game/upgrades/DrawLevelUpCards.h"
#include "game/upgrades/UpgradeObject.h"
#include "game/upgrades/WorldModifierBase.h"
#include "tests/game/GameTestEngine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace game::test {
namespace {

// Asset names of the generators whose pools are searched. A card that is found in none of them
// counts as not offered, so a new generator with cards of its own has to be added here.
const char* const kCardGenerators[] = {"PlayerUpgradeCards", "AfterBossUpgradeCards", "EnemyWhiteUpgradeCards",
                                       "EnemyBlackUpgradeCards", "EnemyUpgradeCards"};

class ShippedCardsTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes the test framework skip the test body, so the tests can rely
    // on an open game.
    void SetUp() override { ASSERT_TRUE(game.OpenShippedGame()); }

    // The first card test checks the result for null. KindsIn uses it directly and so needs a name
    // that exists.
    std::shared_ptr<RandomPrefabsContainer> Generator(const std::string& name) {
        return game.engine.Resources().FindAsset<RandomPrefabsContainer>(name);
    }
    // The names of the modifier kinds on the cards of a generator.
    std::set<std::string> KindsIn(const std::string& generator) {
        // A set, because several cards may carry the same kind of modifier and each kind should
        // count once.
        std::set<std::string> kinds;
        for (const WeightPrefabPair& entry : Generator(generator)->prefabsPool) {
            for (const auto& modifier : entry.prefab->GetComponent<UpgradeObject>()->upgrades) {
                // typeid has to be applied to the object and not to the pointer to give the
                // derived class, whose registered name is then looked up.
                const auto& upgrade = *modifier;
                kinds.insert(game.engine.Types().Find(typeid(upgrade))->name);
            }
        }
        return kinds;
    }
    // A missing child or a child without a text gives an empty string, so the caller's check fails
    // with the card's name and the test does not crash.
    std::string TextOf(const engine::GameObject& card, const char* part) {
        const engine::Transform* child = card.GetTransform().Find(part);
        const engine::Text* text = child ? child->GetGameObject().GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : "";
    }

    GameTestEngine game;
};

TEST_F(ShippedCardsTest, EveryCardFileIsOfferedAndShowsATitleADescriptionAndAPicture) {
    // A card may stand in several pools; the set keeps its name once, which the comparison with
    // the file names needs.
    std::set<std::string> offered;
    for (const char* generator : kCardGenerators) {
        ASSERT_NE(Generator(generator), nullptr) << generator;
        for (const WeightPrefabPair& entry : Generator(generator)->prefabsPool) {
            // Fatal, as are the checks for the upgrade and the picture, because the lines after
            // them dereference what was found.
            ASSERT_TRUE(entry.prefab) << generator;
            const engine::GameObject& card = *entry.prefab;
            offered.insert(card.GetName());
            EXPECT_GT(entry.weight, 0) << card.GetName();
            const UpgradeObject* upgrade = card.GetComponent<UpgradeObject>();
            ASSERT_NE(upgrade, nullptr) << card.GetName();
            EXPECT_FALSE(upgrade->upgrades.empty()) << card.GetName();
            EXPECT_FALSE(TextOf(card, "Title").empty()) << card.GetName();
            EXPECT_FALSE(TextOf(card, "Description").empty()) << card.GetName();
            const engine::Transform* picture = card.GetTransform().Find("Picture");
            ASSERT_NE(picture, nullptr) << card.GetName();
            EXPECT_NE(picture->GetGameObject().GetComponent<engine::Image>()->GetSprite(), nullptr) << card.GetName();
        }
    }
    std::set<std::string> files;
    const auto cards = std::filesystem::path(VELMORA_TEST_CONTENT_DIR) / "../../content/templates/cards";
    for (const auto& file : std::filesystem::directory_iterator(cards)) files.insert(file.path().stem().string());
    // Equality works both ways: a file that no pool offers fails, and so does a pooled card
    // without a file of its name. File names are compared without their extension.
    EXPECT_EQ(offered, files);
}

// Both sets must match exactly, so a kind added to or dropped from the cards calls for a change
// here as well.
TEST_F(ShippedCardsTest, LevelUpCardsCoverEveryPlayerKindAndEnemyCardsEveryEnemyKind) {
    EXPECT_EQ(KindsIn("PlayerUpgradeCards"),
              (std::set<std::string>{"UpgradeAddExperience", "UpgradeAutoSwitchColor", "UpgradeBulletAutoTurnLevel",
                                     "UpgradeBulletSpread", "UpgradeBulletSpreadBack", "UpgradeChangeBulletMode",
                                     "UpgradeDamage", "UpgradeHealth", "UpgradeHealthRecover", "UpgradeShootRate",
                                     "UpgradeSwitchWeaponDamageBoost", "UpgradeSwitchWeaponShootBoost"}));
    EXPECT_EQ(KindsIn("EnemyUpgradeCards"),
              (std::set<std::string>{"EnemyAddEliteEnemy", "EnemyUpgradeAmount", "EnemyUpgradeHealth",
                                     "EnemyUpgradeShoot", "EnemyUpgradeSpeed"}));
}

// Forty levels taken through the level-up draw: a card that can no longer change
// anything (the one-off colour switch, a weapon at its last pattern) is never offered.
TEST_F(ShippedCardsTest, ResolvingManyLevelsAppliesOnlyCardsThatStillChangeSomething) {
    PlayerAirplane& ship = *RunShip();
    GameWorld& world = *RunWorld();
    game.RunFrames(1);
    for (int level = 0; level < 40; ++level) {
        const auto offer = DrawLevelUpCards(world);
        // Fatal because the choice below indexes the offer with values from 0 to 2.
        ASSERT_EQ(offer.size(), 3u);
        for (const auto& card : offer) {
            ASSERT_TRUE(card);
            // Each card is judged before the level is resolved, since applying the chosen one
            // changes the ship or the world and may leave the others with nothing to do.
            EXPECT_TRUE(card->IsApplicable(ship, world)) << card->GetGameObject().GetName();
        }
        // Takes the three places in turn, so level 4 takes the card at index 1. No single place in
        // the draw is left untried.
        ship.PlayerStats().ResolveLevel(*offer[level % 3]);
    }
    EXPECT_EQ(ship.PlayerStats().ResolvedLevel(), 40);
    // One-level steps stop at the last entry; health may overshoot the cap of 10 by one card.
    EXPECT_LE(ship.BulletSpawner()->SpawnModeLevel(), static_cast<int>(ship.BulletSpawner()->spawnModeLevels.size()) - 1);
    // Levels are indexes into the pattern list, so with 4 patterns the highest is 3. The size is
    // cast before 1 is taken off, which keeps the subtraction signed.
    EXPECT_LE(ship.BackBulletSpawner()->SpawnModeLevel(),
              static_cast<int>(ship.BackBulletSpawner()->spawnModeLevels.size()) - 1);
    EXPECT_LE(ship.MaxHealth, 11);
}

TEST_F(ShippedCardsTest, AnEliteCardUnlocksItsEnemyInTheWorldsEliteGenerator) {
    GameWorld& world = *RunWorld();
    PlayerAirplane& ship = *RunShip();
    const engine::GameObject* card = game.engine.Resources().FindTemplate("CardEliteGunner");
    ASSERT_NE(card, nullptr);
    const engine::Ref<engine::GameObject> elite(game.engine.Resources().FindTemplate("EliteGunner"));
    // The list must start empty, or the check after Apply could pass without the card having done
    // anything.
    EXPECT_TRUE(world.EliteEnemyGenerator()->availablePrefabs.empty());

    // Applied straight from the template, without a draw, so the result does not depend on which
    // cards chance would offer.
    card->GetComponent<UpgradeObject>()->Apply(ship, world);

    EXPECT_TRUE(world.EliteEnemyGenerator()->IsPrefabAvailable(elite));
    // Once its enemy is unlocked the card has nothing left to give, so it must no longer be
    // selectable.
    EXPECT_FALSE(card->GetComponent<UpgradeObject>()->CanSelect());
}

}  // namespace
}  // namespace game::test
