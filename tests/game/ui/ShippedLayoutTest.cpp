/*
 * Fills the shipped game's labels with long values and lets ReadableLayout check that texts fit
 * and keep apart, that buttons are tall enough and that everything stays on the screen. One frame
 * runs before the values are written and none afterwards, so the game gets no frame in which to
 * replace them with its own numbers.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/GameApp.h"
#include "tests/game/GameTestEngine.h"
#include "tests/game/ui/ReadableLayout.h"

#include <string>
#include <utility>
#include <vector>

namespace game::test {
namespace {

class ShippedLayoutTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(game.OpenShippedGame()); }

    engine::GameObject& Object(const std::string& path) { return *game.engine.GetScene().FindByPath(path); }
    void Write(const std::string& path, std::string text) { game.Find<engine::Text>(path)->SetText(std::move(text)); }

    GameTestEngine game;
};

// The longest numbers a run reaches: scores of millions, capped upgrades, a fast enemy.
TEST_F(ShippedLayoutTest, TheDisplayAndTheEndPanelsAreReadableWithTheirLongestNumbers) {
    game.RunFrames(1);
    const std::vector<std::pair<std::string, std::string>> longest = {
        {"Gui/Hud/Health", "10/10"},
        {"Gui/Hud/Level", "99"},
        {"Gui/Hud/Score", "9999999"},
        {"Gui/Hud/Round", "99"},
        {"Gui/Hud/AntiMatter", "999"},
        {"Gui/Hud/WhiteDamage", "99"},
        {"Gui/Hud/BlackDamage", "99"},
        {"Gui/Hud/WhiteEnemyHealth", "101"},
        {"Gui/Hud/BlackEnemyHealth", "101"},
        {"Gui/Hud/WhiteEnemySpeed", "3.75"},
        {"Gui/Hud/BlackEnemySpeed", "3.75"},
        {"Gui/Hud/WhiteEnemyNumber", "101"},
        {"Gui/Hud/BlackEnemyNumber", "101"},
        {"Gui/GameOverPanel/Card/EndScore", "9999999"},
        {"Gui/GameOverPanel/Card/HighScore", "9999999"},
        {"Gui/GameOverPanel/Card/ReviveButton/AdsLeft", "9/9"},
    };
    Object("Gui/LevelUpButton").SetActive(true);
    Object("Gui/GameOverPanel").SetActive(true);
    Object("Gui/GameWinPanel").SetActive(true);
    for (const auto& [path, text] : longest) Write(path, text);

    // Each text belongs to the deepest root above it. Naming both panels besides "Gui" keeps their
    // texts from being compared with each other or with the display beneath, although all three
    // are active at once.
    ReadableLayout({&Object("Gui"), &Object("Gui/GameOverPanel"), &Object("Gui/GameWinPanel")})
        .Check(*game.Find<engine::Canvas>("Gui"));
}

}  // namespace
}  // namespace game::test
