/*
 * Presses through the shipped menu and checks that what the player sets there reaches the settings
 * file, the next start of the game and the next run. OpenMenu brings an engine to the menu, Press
 * clicks a button and lets one frame pass, and File reads what was written to disk. Records and
 * settings are also changed directly in the game instance, and the menu or a new run must then
 * show them. An engine has to be gone before the next is made on the same thread.
 */
#include "engine/Engine.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiRect.h"
#include "game/app/GameInstance.h"
#include "game/ui/FrontEndControls.h"
#include "tests/game/GameTestEngine.h"
#include "tests/game/ui/PressUncovered.h"
#include "tests/game/ui/ReadableLayout.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace game::test {
namespace {

// The menu of the shipped game as a player meets it: the best score, the settings, how to play
// and the locked ship, pressed on their buttons.
void OpenMenu(GameTestEngine& on) {
    on.LoadShippedContent();
    // HasFailure covers the whole test so far, not just the loading. The assertions in this helper
    // return from the helper and do not end the calling test.
    ASSERT_FALSE(::testing::Test::HasFailure());
    on.OpenScene(on.engine.Settings().firstScene);
    for (int frame = 0; frame < 10 && on.engine.GetScene().GetName() != "MenuScene"; ++frame) on.RunFrames(1);
    ASSERT_EQ(on.engine.GetScene().GetName(), "MenuScene");
    // The scene has its name before its first-frame steps have run; this extra frame runs them, so
    // the menu is ready to be pressed.
    on.RunFrames(1);
}

engine::GameObject& Object(GameTestEngine& on, const std::string& path) {
    engine::GameObject* object = on.engine.GetScene().FindByPath(path);
    if (!object) ADD_FAILURE() << "no " << path;
    return *object;
}

void Press(GameTestEngine& on, const std::string& path) {
    // A new input for each press, so no pointer state is carried from one button to the next, or
    // from one engine to another.
    engine::UiInput input;
    PressUncovered(on.engine.GetScene(), input, Object(on, path), path);
    on.RunFrames(1);
}

bool Shown(GameTestEngine& on, const std::string& path) { return Object(on, path).IsActiveInHierarchy(); }

// A missing file reads as an empty object, so a lookup with a default gives that default instead
// of throwing.
nlohmann::json File(const GameTestEngine& on, const char* name) {
    std::ifstream file(on.data.PersistentData() / name);
    return file ? nlohmann::json::parse(file) : nlohmann::json::object();
}

// Its own engines: one runs on a thread at a time, as the game instance is one per thread.
TEST(ShippedSettingsTest, SettingsChangedOnTheMenuAreWrittenAndSurviveARestart) {
    // Held in an optional so that the first engine can be ended in the middle of the test. The
    // reference below is valid until the reset and must not be used after it.
    std::optional<GameTestEngine> first(std::in_place);
    GameTestEngine& game = *first;
    OpenMenu(game);
    Press(game, "Menu/SettingsButton");
    ASSERT_TRUE(Shown(game, "Menu/Settings"));
    const std::string settings = "Menu/Settings/Card/Settings/";
    Press(game, settings + "Mute");
    Press(game, settings + "ReducedMotion");
    Press(game, settings + "Tips");
    // Set directly, because Press can click nothing but the centre of a rect.
    Object(game, settings + "Volume").GetComponent<engine::Slider>()->SetValue(0.25f);
    Press(game, "Menu/Settings/Card/DoneButton");
    EXPECT_FALSE(Shown(game, "Menu/Settings"));

    const nlohmann::json file = File(game, "settings.json");
    // The defaults in these lookups are the opposite of what is expected, or 0 for the volume, so
    // a missing file or key fails the check.
    EXPECT_EQ(file.value("muted", false), true);
    EXPECT_EQ(file.value("reducedMotion", false), true);
    EXPECT_EQ(file.value("showTips", true), false);
    EXPECT_FLOAT_EQ(file.value("volume", 0.0f), 0.25f);
    // Muting silences the sound without overwriting the stored volume, which is still 0.25.
    EXPECT_EQ(FrontEndControls::AudibleVolume(game.engine), 0) << "muted";

    // The next start of the game reads them back, once the first one has ended.
    std::ifstream written(game.data.PersistentData() / "settings.json");
    // Copied into memory because the path belongs to the first engine, which is about to end, and
    // the second has its own data folder.
    const std::string kept((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
    first.reset();
    GameTestEngine next;
    std::filesystem::create_directories(next.data.PersistentData());
    // The unnamed stream closes at the end of this statement, so the text is on disk before
    // OpenMenu starts the game that reads it.
    std::ofstream(next.data.PersistentData() / "settings.json") << kept;
    OpenMenu(next);
    const PlayerSettingsData read = FrontEndControls::Settings(next.engine);
    EXPECT_TRUE(read.muted);
    EXPECT_TRUE(read.reducedMotion);
    EXPECT_FALSE(read.showTips);
    EXPECT_FLOAT_EQ(read.volume, 0.25f);
    Press(next, "Menu/SettingsButton");
    EXPECT_TRUE(Object(next, settings + "Mute").GetComponent<engine::Toggle>()->IsOn()) << "the widgets show them";
    EXPECT_FALSE(Object(next, settings + "Tips").GetComponent<engine::Toggle>()->IsOn());
}

TEST(ShippedSettingsTest, TheMenuShowsTheBestScoreAndTheLockedShipLooksLocked) {
    GameTestEngine game;
    OpenMenu(game);
    EXPECT_EQ(Object(game, "Menu/BestScore").GetComponent<engine::Text>()->GetText(), "BEST SCORE 0");
    EXPECT_TRUE(Shown(game, "Menu/Ships/WedgeToggle/Locked"));
    EXPECT_FALSE(Shown(game, "Menu/Ships/ArrowToggle/Locked"));

    GameInstance& instance = *GameInstance::IfStarted(game.engine);
    // Changed in memory, without a save. The instance outlives the scene, so opening the menu
    // again is enough for it to show the new score and unlock the ship.
    instance.PlayerRecord().maxScore = 1219;
    instance.PlayerRecord().finishedCount = 1;
    game.OpenScene("MenuScene");
    game.RunFrames(1);
    EXPECT_EQ(Object(game, "Menu/BestScore").GetComponent<engine::Text>()->GetText(), "BEST SCORE 1219");
    EXPECT_FALSE(Shown(game, "Menu/Ships/WedgeToggle/Locked"));
}

TEST(ShippedSettingsTest, HowToPlayStartsARunWhoseTipsShowAgain) {
    GameTestEngine game;
    OpenMenu(game);
    GameInstance& instance = *GameInstance::IfStarted(game.engine);
    // Two tips seen and tips off, so both have to change. Ending with just "Steer" shows that the
    // list was emptied and the first tip then shown: an untouched list would still hold "Colours",
    // and an emptied one without a tip would hold nothing.
    instance.Settings().tipsSeen = {"Steer", "Colours"};
    instance.Settings().showTips = false;
    Press(game, "Menu/HowToPlayButton");
    game.RunFrames(2);
    EXPECT_EQ(game.engine.GetScene().GetName(), "GameScene");
    EXPECT_TRUE(instance.Settings().showTips);
    EXPECT_EQ(instance.Settings().tipsSeen, std::vector<std::string>{"Steer"}) << "the first tip shows again";
}

}  // namespace
}  // namespace game::test
