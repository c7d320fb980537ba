/*
 * Plays the shipped game as it stands and checks that the run opens properly, keeps scrolling and
 * brings a working fight. The opening is checked before any frame is run by the test. The two
 * longer tests each play 1800 frames, one looking at the world once they are over and the other
 * watching every frame for things that may be gone by the end. All three also require that the
 * captured log holds no errors.
 */
#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"
#include "game/core/CameraController.h"
#include "game/core/GameApp.h"
#include "game/core/GameSettings.h"
#include "game/core/GameWorld.h"
#include "game/core/RunLookup.h"
#include "game/core/Section.h"
#include "game/enemies/SimpleEnemy.h"
#include "game/player/PlayerAirplane.h"
#include "game/player/PlayerStats.h"
#include "game/units/UnitBase.h"
#include "tests/game/GameTestEngine.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace game::test {
namespace {

constexpr double kDisplayFrame = 1.0 / 60;
// Counted in frames: 30 * 60 steps of 1/60 second are thirty seconds of game time, however long
// they take to run.
constexpr int kThirtySeconds = 30 * 60;

// Returns the messages and not a count, so that comparing with an empty list prints the errors
// themselves when a test fails.
std::vector<std::string> ErrorsIn(const engine::LogCapture& capture) {
    std::vector<std::string> errors;
    for (const auto& [level, message] : capture.Lines()) {
        if (level == engine::LogLevel::Error) errors.push_back(message);
    }
    return errors;
}

class ShippedContentTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(game.OpenShippedGame()); }

    // Dereferences the root of the run, so it needs the game that SetUp opened.
    GameApp& App() { return *RunRoot(); }
    GameWorld& World() { return *App().world; }

    std::vector<const engine::GameObject*> RootsOnLayer(std::string_view layer) {
        // The layer must be named in the project settings, because the lookup's result is
        // dereferenced without a check.
        const int index = *game.engine.Settings().LayerIndex(layer);
        std::vector<const engine::GameObject*> found;
        for (const engine::GameObject* root : game.engine.GetScene().Roots()) {
            // An object marked for destruction can still be among the roots, so it is left out
            // here. Objects below a root are not searched.
            if (root->GetLayer() == index && !root->IsBeingDestroyed()) found.push_back(root);
        }
        return found;
    }
    void PlayThirtySeconds() { game.RunFrames(kThirtySeconds, kDisplayFrame); }

    GameTestEngine game;
};

TEST_F(ShippedContentTest, TheFirstSceneOpensTheRunWithTheShipBelowTheCamera) {
    EXPECT_EQ(game.engine.GetScene().GetName(), "GameScene");
    const engine::Camera& camera = *App().cameraController->Camera();
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 5);
    const PlayerAirplane* ship = App().PlayerShip();
    ASSERT_NE(ship, nullptr);
    const engine::Vec3 cameraAt = camera.GetTransform().Position();
    EXPECT_EQ(ship->GetTransform().Position(), (engine::Vec3{cameraAt.x, cameraAt.y - 3, 0}));
    // Before anything has scrolled away, the sections placed so far are exactly those active at
    // once. The longer test expects the total to have grown past that number.
    EXPECT_EQ(World().TotalSectionCount(), World().activeSectionNumber);
    EXPECT_EQ(ErrorsIn(*game.capture), std::vector<std::string>{});
}

TEST_F(ShippedContentTest, ThirtySecondsOfPlayScrollTheLevelAndReplaceLeftSections) {
    const Section* start = World().ActiveSections().front().Get();
    ASSERT_NE(start, nullptr);
    // The plain pointer above must not be used once the section is destroyed. This reference turns
    // false at that point, which is how the test later tells that the section is gone.
    const engine::Ref<engine::GameObject> startObject(start->GetGameObject());

    PlayThirtySeconds();

    EXPECT_EQ(ErrorsIn(*game.capture), std::vector<std::string>{});
    ASSERT_NE(App().PlayerShip(), nullptr);
    EXPECT_TRUE(App().PlayerShip()->GetGameObject().IsActiveInHierarchy());
    EXPECT_TRUE(World().IsMovingRoot());
    // Most of the thirty seconds scroll at the shipped speed; a new player's first tip holds the world a moment.
    EXPECT_LT(World().moveRoot->Position().y, -0.75f * App().settings->globalSpeed * 30);
    // The opening stretch has scrolled past the loading area and was replaced on top.
    EXPECT_FALSE(startObject);
    // The section number and the total grow as the level scrolls, while the number of active
    // sections stays the same, because each one that leaves is replaced.
    EXPECT_GE(World().CurrentSectionNumber(), 2);
    EXPECT_GT(World().TotalSectionCount(), World().activeSectionNumber);
    EXPECT_EQ(static_cast<int>(World().ActiveSections().size()), World().activeSectionNumber);

    // Whatever has scrolled, the tiles still cover the whole view.
    const engine::Camera& camera = *App().cameraController->Camera();
    // The orthographic size is half the view's height, so a size of 5 gives a view of 10 units.
    const float viewBottom = camera.GetTransform().Position().y - camera.OrthographicSize();
    const float viewTop = camera.GetTransform().Position().y + camera.OrthographicSize();
    std::vector<std::pair<float, float>> tiles;
    for (const engine::Transform* tile : World().backgroundRoot->Children()) {
        const float y = tile->Position().y;
        // A tile's position is its centre, so it reaches half the background height up and down.
        tiles.emplace_back(y - World().backgroundHeight / 2, y + World().backgroundHeight / 2);
    }
    // Pairs sort by their first value, the bottom edge. The pass below needs that order to find
    // gaps.
    std::sort(tiles.begin(), tiles.end());
    float coveredTo = viewBottom;
    for (const auto& [bottom, top] : tiles) {
        // Extends the covered stretch with tiles that start within it. With a view from -5 to 5
        // and tiles at -8 to -2, -2 to 4 and 4 to 10, it grows from -5 to -2, 4 and 10. A tile
        // above a gap is skipped, as are those after it, so the result stays below the top of the
        // view.
        if (bottom <= coveredTo) coveredTo = std::max(coveredTo, top);
    }
    EXPECT_GE(coveredTo, viewTop);
}

TEST_F(ShippedContentTest, ThirtySecondsOfPlayBringEnemiesThatShootAndFallToTheShipsBullets) {
    // Each flag stays set once it has been seen. Enemies and bullets come and go, so looking just
    // at the last frame could miss them.
    bool sawEnemyInView = false;
    bool sawEnemyBullet = false;
    bool sawShipBulletFlyingUp = false;
    for (int frame = 0; frame < kThirtySeconds; ++frame) {
        // One frame at a time, so that the scene can be searched between frames.
        game.RunFrames(1, kDisplayFrame);
        for (const engine::GameObject* root : game.engine.GetScene().Roots()) {
            // Enemies may sit anywhere below a root, so the whole tree is searched, while bullets
            // are looked for among the roots themselves.
            for (const SimpleEnemy* enemy : root->GetComponentsInChildren<SimpleEnemy>(false)) {
                const engine::Vec3 at = enemy->GetTransform().Position();
                sawEnemyInView = sawEnemyInView || App().cameraController->IsInView({at.x, at.y});
            }
        }
        for (const engine::GameObject* bullet : RootsOnLayer("EnemyBullet")) {
            const engine::Vec3 at = bullet->GetTransform().Position();
            sawEnemyBullet = sawEnemyBullet || App().cameraController->IsInView({at.x, at.y});
        }
        for (const engine::GameObject* bullet : RootsOnLayer("PlayerBullet")) {
            const UnitBase* unit = bullet->GetComponent<UnitBase>();
            // The unit must be activated and move up in world space, so a bullet that is merely
            // present, or one flying down, does not count.
            sawShipBulletFlyingUp =
                sawShipBulletFlyingUp || (unit && unit->bIsActivated && unit->WorldVelocity().y > 0);
        }
    }

    EXPECT_TRUE(sawEnemyInView);
    EXPECT_TRUE(sawEnemyBullet);
    EXPECT_TRUE(sawShipBulletFlyingUp);
    // Fatal because the statistics are read through the ship, which has to be there after thirty
    // seconds of play.
    ASSERT_NE(App().PlayerShip(), nullptr);
    const PlayerStats& stats = App().PlayerShip()->PlayerStats();
    EXPECT_GT(stats.DestroyedEnemies(), 0);
    EXPECT_EQ(ErrorsIn(*game.capture), std::vector<std::string>{});
}

}  // namespace
}  // namespace game::test
