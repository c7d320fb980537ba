/*
 * Exercises the world that stacks sections, counts them into rounds, scrolls the level and keeps
 * the background filled. The fixture opens a scene whose world has already placed its first
 * sections. From there a test either runs frames, so that the level moves and the loading area
 * reports sections, or calls the world directly. Tests that need other settings change them before
 * the first frame, build a second world and call Init themselves, or open another scene.
 */
#include "engine/Engine.h"
#include "engine/content/ResourceStore.h"
#include "game/core/CameraController.h"
#include "game/core/GameSettings.h"
#include "game/core/Section.h"
#include "game/player/PlayerAirplane.h"
#include "game/upgrades/DrawLevelUpCards.h"
#include "game/upgrades/UpgradeObject.h"
#include "tests/game/core/RunFixture.h"

#include <string>
#include <vector>

namespace game::test {
namespace {

std::vector<std::string> NamesOf(const GameWorld& world) {
    std::vector<std::string> names;
    for (const auto& section : world.ActiveSections())
        names.push_back(section ? section->GetGameObject().GetName() : "<none>");
    return names;
}

// This is the height of the section's centre, so the distance between two stacked neighbours is
// half the sum of their heights.
float HeightOf(const Section& section) { return section.GetTransform().Position().y; }

using GameWorldTest = RunFixture;

TEST_F(GameWorldTest, InitTopsTheInitialSectionUpWithANormalAndABossSectionStackedEdgeToEdge) {
    const GameWorld& world = World();

    EXPECT_EQ(NamesOf(world), (std::vector<std::string>{"Start", "Round1Section", "BossSection"}));
    EXPECT_EQ(world.TotalSectionCount(), 3);
    EXPECT_EQ(world.CurrentSectionNumber(), 0);
    EXPECT_EQ(world.CurrentRound(), 1);
    EXPECT_EQ(world.TotalSpawnedRound(), 1);
    // Heights 10, 6 and 10: each centre sits half of both heights above the one below.
    EXPECT_EQ(world.ActiveSections()[1]->GetTransform().Position(), (engine::Vec3{0, 8, 0}));
    // Boss centre: 8 for the section below, plus 3 for its upper half and 5 for the boss's lower
    // half.
    EXPECT_FLOAT_EQ(HeightOf(*world.ActiveSections()[2]), 16);
    EXPECT_EQ(world.ActiveSections()[2]->GetTransform().Parent(), world.moveRoot.Get());
}

TEST_F(GameWorldTest, LeavingTheInitialSectionDestroysItAndStacksSectionFourOnTheBoss) {
    App().settings->globalSpeed = 10;
    // Held as a Ref because the section is destroyed during the test: the Ref then tests false,
    // where a plain reference would dangle. The next section stays alive, so a reference is enough
    // for it.
    const engine::Ref<Section> start = World().ActiveSections()[0];
    Section& next = *World().ActiveSections()[1];
    const Section* currentWhenEntered = nullptr;
    // Recorded inside the event, this shows that the world has already made the new section
    // current by the time this listener runs.
    next.entered.AddListener([&] { currentWhenEntered = World().CurrentSection(); });

    game.RunFrames(1);
    EXPECT_EQ(World().CurrentSection(), start.Get());
    EXPECT_EQ(World().CurrentSectionNumber(), 1);
    // The cap ends the test if no section is ever added. With 50 frames to a second, 100 frames at
    // the global speed of 10 cover 20 units, twice the start section's height.
    for (int frame = 0; frame < 100 && World().TotalSectionCount() < 4; ++frame) game.RunFrames(1);

    EXPECT_EQ(currentWhenEntered, &next);
    EXPECT_EQ(World().CurrentSectionNumber(), 2);
    EXPECT_EQ(World().TotalSectionCount(), 4);
    EXPECT_FALSE(start);
    ASSERT_EQ(NamesOf(World()), (std::vector<std::string>{"Round1Section", "BossSection", "LaterSection"}));
    // The level has scrolled by now, so only the distance between neighbours is fixed: 5 for half
    // the boss plus 3 for half the new section.
    EXPECT_NEAR(HeightOf(*World().ActiveSections()[2]) - HeightOf(*World().ActiveSections()[1]), 8, 1e-4);
    // With three sections to a round, the fourth placed section is the first of round 2.
    EXPECT_EQ(World().TotalSpawnedRound(), 2);
}

// The world's listener comes before any added later, so a later one sees the
// exit report's own work: the section is off the list and its replacement placed.
TEST_F(GameWorldTest, TheExitReportRemovesTheSectionAndPlacesItsReplacement) {
    App().settings->globalSpeed = 10;
    Section& start = *World().ActiveSections()[0];
    std::vector<std::string> liveWhenLeft;
    int placedWhenLeft = 0;
    bool destroyRequested = false;
    // Everything is copied out while the event runs. The section is already marked for destruction
    // here, so start must not be used after the loop below.
    start.exited.AddListener([&] {
        liveWhenLeft = NamesOf(World());
        placedWhenLeft = World().TotalSectionCount();
        destroyRequested = start.GetGameObject().IsBeingDestroyed();
    });

    // A count of 0 means that the listener has not run yet, since three sections are placed from
    // the beginning.
    for (int frame = 0; frame < 100 && placedWhenLeft == 0; ++frame) game.RunFrames(1);

    EXPECT_EQ(liveWhenLeft, (std::vector<std::string>{"Round1Section", "BossSection", "LaterSection"}));
    EXPECT_EQ(placedWhenLeft, 4);
    EXPECT_TRUE(destroyRequested);
}

TEST_F(GameWorldTest, CallsSetInDataRunWhenTheLoadingAreaReportsTheSection) {
    const CountingGui& gui = *game.Find<CountingGui>("Gui");
    ASSERT_EQ(gui.refreshCount, 0);

    game.RunFrames(1);

    EXPECT_EQ(gui.refreshCount, 1) << "the start section's entered list refreshes the display";
}

TEST_F(GameWorldTest, EnteringCountsSectionsIntoRounds) {
    Section& section = *World().ActiveSections()[0];
    // Three entries make a round, so the round after entry n is (n - 1) / 3 + 1 in whole numbers:
    // entry 3 is still in round 1, entry 4 opens round 2 and entry 7 round 3. Entering the same
    // section again counts each time.
    const int roundAfterEntering[] = {1, 1, 1, 2, 2, 2, 3};
    for (const int round : roundAfterEntering) {
        World().EnterNewSection(section);
        EXPECT_EQ(World().CurrentRound(), round) << World().CurrentSectionNumber() << " sections entered";
    }
    EXPECT_EQ(World().CurrentSection(), &section);
}

TEST(GameWorldScrollTest, ScrollsAtTheCurrentSectionsOverrideOrElseAtTheGlobalSpeed) {
    struct Case {
        bool overrideMoveSpeed;
        float perSecond;
    };
    // Each case opens the run in its own engine, so neither position nor distance carries over. In
    // the second case the section's speed is still 0.6 but must be ignored; 0.3 is the global
    // speed that the content sets.
    for (const Case c : {Case{true, 0.6f}, Case{false, 0.3f}}) {
        GameTestEngine game;
        OpenRun(game);
        GameWorld& world = *game.Find<GameWorld>("World");
        Section& start = *world.ActiveSections()[0];
        start.overrideMoveSpeed = c.overrideMoveSpeed;
        start.speed = 0.6f;
        game.RunFrames(1);  // the loading area reports the start section
        ASSERT_EQ(world.CurrentSection(), &start);
        // Both starting values are read after the first frame, so its movement is not measured.
        // The ship's travelled distance must grow by just as much as the level sinks.
        const float y = world.moveRoot->Position().y;
        const PlayerStats& stats = game.Find<GameApp>("Run")->PlayerShip()->PlayerStats();
        const float travelled = stats.TraveledDistance();

        game.RunFrames(50);  // one second

        EXPECT_NEAR(y - world.moveRoot->Position().y, c.perSecond, 1e-4) << "override " << c.overrideMoveSpeed;
        EXPECT_NEAR(stats.TraveledDistance() - travelled, c.perSecond, 1e-4) << "override " << c.overrideMoveSpeed;
    }
}

TEST_F(GameWorldTest, PausingStopsTimeAndResumingRestartsIt) {
    World().SetPaused(true);
    EXPECT_TRUE(World().Paused());
    EXPECT_EQ(game.engine.GetTime().TimeScale(), 0);
    const float y = Level().Position().y;
    // Frames still run while paused, but at a time scale of 0 they move nothing, so the height can
    // be compared exactly.
    game.RunFrames(10);
    EXPECT_EQ(Level().Position().y, y);

    World().SetPaused(false);
    EXPECT_EQ(game.engine.GetTime().TimeScale(), 1);
    game.RunFrames(10);
    EXPECT_LT(Level().Position().y, y);
}

TEST_F(GameWorldTest, ABackgroundTileIsAddedOnceTheTopTileNoLongerReachesFiveAboveTheView) {
    App().settings->globalSpeed = 0;  // the level is moved by hand below
    engine::Transform& tiles = *World().backgroundRoot;
    const engine::Ref<engine::Transform> first = World().backgroundCurrent;

    game.RunFrames(1);  // top 10 is not below the limit 0 + 5 + 5
    EXPECT_EQ(tiles.ChildCount(), 1u);

    // The first tile is 20 high and centred at 0. Lowered by 0.1, its top is at 9.9, just under
    // the limit of 10, so a second tile goes 20 above it, at 19.9.
    Level().SetLocalPosition({0, -0.1f, 0});
    game.RunFrames(1);
    ASSERT_EQ(tiles.ChildCount(), 2u);
    EXPECT_NEAR(World().backgroundCurrent->Position().y, 19.9f, 1e-4);
    game.RunFrames(1);
    EXPECT_EQ(tiles.ChildCount(), 2u) << "one tile per need, not per frame";

    // The second tile sits 20 above the first, so this puts its centre at -0.1 and its top at 9.9.
    // That is the same situation as before, and the third tile again lands at 19.9.
    Level().SetLocalPosition({0, -20.1f, 0});
    game.RunFrames(1);
    EXPECT_FALSE(first) << "the tile the scene started with goes when the second new tile comes";
    EXPECT_EQ(tiles.ChildCount(), 2u);
    EXPECT_NEAR(World().backgroundCurrent->Position().y, 19.9f, 1e-4);
}

// A flipped view has a negative size but shows the same rectangle, so the tiles
// must still reach five above its top edge, not only its centre.
TEST_F(GameWorldTest, AFlippedViewNeedsTheSameBackground) {
    App().settings->globalSpeed = 0;
    App().cameraController->SetFlippingCameraView(false);

    // If the negative size were used as it is, the limit would be 0 - 5 + 5 = 0, and a tile top at
    // 9.9 would not call for a second tile.
    Level().SetLocalPosition({0, -0.1f, 0});
    game.RunFrames(1);

    EXPECT_EQ(World().backgroundRoot->ChildCount(), 2u);
    EXPECT_NEAR(World().backgroundCurrent->Position().y, 19.9f, 1e-4);
}

TEST_F(GameWorldTest, InitResetsEveryListedGenerator) {
    const auto& generators = World().prefabGeneratorsToInit;
    ASSERT_EQ(generators.size(), 2u);
    // The cast is unchecked and relies on the content listing only scripted generators here. A
    // count of exactly 1 also rules out a second reset.
    for (const auto& generator : generators) EXPECT_EQ(static_cast<ScriptedGenerator&>(*generator).resetCount, 1);
}

TEST_F(GameWorldTest, RandomUpgradesAreThreeCardsInDrawOrder) {
    std::vector<std::string> cards;
    for (const auto& card : DrawLevelUpCards(World()))
        cards.push_back(card ? card->GetGameObject().GetName() : "<none>");

    // CardB comes twice: a repeated draw is kept, not filtered out or drawn again.
    EXPECT_EQ(cards, (std::vector<std::string>{"CardB", "CardA", "CardB"}));
}

// Every section is then the last of its round, so each placed section is a boss section.
TEST_F(GameWorldTest, FewerThanOneSectionPerRoundIsReportedAndCountsAsOne) {
    engine::Engine& engine = game.engine;
    GameWorld& world = engine.CreateObject("Other World").AddComponent<GameWorld>();
    world.moveRoot = engine.CreateObject("Other Level").GetTransform();
    // A section count of 0 could not be used to work out a round. With 1 in its place, section 1
    // belongs to round 1 and section 2 to round 2, which gives the spawned round of 2 checked
    // below.
    world.sectionsPerRound = 0;
    // This is how many sections Init keeps stacked, so two are placed.
    world.activeSectionNumber = 2;
    world.sectionPrefabSettings = {
        {.maxRoundNumber = 1, .sectionPrefabs = {engine.Resources().FindTemplate<Section>("Round1Section")}}};
    world.bossSectionPrefabs = {engine.Resources().FindTemplate<Section>("BossSection")};

    world.Init();

    EXPECT_EQ(NamesOf(world), (std::vector<std::string>{"BossSection", "BossSection"}));
    EXPECT_EQ(world.TotalSpawnedRound(), 2);
    EXPECT_TRUE(
        game.capture->Contains("GameWorld: sectionsPerRound is 0, but a round needs at least 1 section; 1 is used."));
}

// Opens a second scene of the same content, which keeps eleven sections stacked, so several rounds
// can be checked without scrolling.
class RoundSceneTest : public RunFixture {
protected:
    RoundSceneTest() : RunFixture("RoundScene") {}
};

// Three sections per round: every third placed section is a boss section, and
// normal ones come from the first options whose last round is not yet past, or
// from the last options once every entry is past.
TEST_F(RoundSceneTest, SectionTemplatesFollowTheRoundOfEachPlacedSection) {
    EXPECT_EQ(NamesOf(World()),
              (std::vector<std::string>{"SectionA", "SectionA", "RoundBoss", "SectionB", "SectionB", "RoundBoss",
                                        "SectionB", "SectionB", "RoundBoss", "SectionB", "SectionB"}));
    // Sections 10 and 11 follow three full rounds of three, so they belong to round 4.
    EXPECT_EQ(World().TotalSpawnedRound(), 4);
}

}  // namespace
}  // namespace game::test
