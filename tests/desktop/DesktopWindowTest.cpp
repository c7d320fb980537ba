#include "apps/desktop/DesktopApp.h"

#include "engine/camera/Camera.h"
#include "engine/frame/BuildRenderList.h"
#include "engine/ui/UiRect.h"
#include "game/core/GameApp.h"
#include "game/core/RunLookup.h"
#include "game/ui/FrontEndControls.h"
#include "game/enemies/SimpleEnemy.h"
#include "game/player/PlayerAirplane.h"
#include "game/units/BulletBase.h"
#include "tests/desktop/Offscreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>

namespace desktop {
namespace {

using engine::Vec2;

struct Rgb {
    int r, g, b;
};

// What a person would see in the window: the game played on the shipped content,
// in a window without a display, read back pixel by pixel.
class DesktopWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { DrawWithoutADisplay(); }

    // The game's static instances are one per thread, so one window at a time: each test
    // that watches the autopilot asks for it before the window is made.
    static bool watchAutopilot;

    static DesktopOptions Options() {
        DesktopOptions options;
        options.autopilot = watchAutopilot;
        options.contentDirectory = VELMORA_SHIPPED_CONTENT;
        options.seed = 5;
        options.mute = true;
        return options;
    }

    void RunFrames(int count) {
        for (int frame = 0; frame < count; ++frame) ASSERT_TRUE(app.RunFrame(DesktopApp::kFixedFrameTime));
    }

    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

    static void PushMouseButton(Uint32 type, Vec2 at) {
        SDL_Event event{};
        event.button = {type,
                        0,
                        0,
                        0,
                        SDL_BUTTON_LEFT,
                        static_cast<Uint8>(type == SDL_MOUSEBUTTONDOWN),
                        1,
                        0,
                        static_cast<Sint32>(at.x),
                        static_cast<Sint32>(at.y)};
        Push(event);
    }
    static void PushMouseMotion(Vec2 to, Vec2 by) {
        SDL_Event event{};
        event.motion = {SDL_MOUSEMOTION,
                        0,
                        0,
                        0,
                        SDL_BUTTON_LMASK,
                        static_cast<Sint32>(to.x),
                        static_cast<Sint32>(to.y),
                        static_cast<Sint32>(by.x),
                        static_cast<Sint32>(by.y)};
        Push(event);
    }
    static void PushKey(Uint32 type, SDL_Keycode key) {
        SDL_Event event{};
        event.key.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = key;
        Push(event);
    }

    // Holds the left button, moves right by `distance` window pixels over several frames, lets go.
    void DragRight(Vec2 from, int distance) {
        PushMouseButton(SDL_MOUSEBUTTONDOWN, from);
        RunFrames(1);
        constexpr int kStep = 10;
        for (int moved = kStep; moved <= distance; moved += kStep) {
            PushMouseMotion(from + Vec2{static_cast<float>(moved), 0}, {kStep, 0});
            RunFrames(1);
        }
        PushMouseButton(SDL_MOUSEBUTTONUP, from + Vec2{static_cast<float>(distance), 0});
        RunFrames(1);
    }

    // The first scene opens the menu; a click on its start button opens the run.
    void StartARunFromTheMenu() {
        engine::Scene& scene = app.GetEngine().GetScene();
        for (int frame = 0; frame < 10 && scene.GetName() != "MenuScene"; ++frame) RunFrames(1);
        ASSERT_EQ(app.GetEngine().GetScene().GetName(), "MenuScene");
        RunFrames(1);
        const engine::GameObject* start = app.GetEngine().GetScene().FindByPath("Menu/StartButton");
        ASSERT_NE(start, nullptr);
        const Vec2 at = app.DrawingBox().ToWindow(start->GetComponent<engine::UiRect>()->GetScreenRect().Centre());
        PushMouseButton(SDL_MOUSEBUTTONDOWN, at);
        PushMouseButton(SDL_MOUSEBUTTONUP, at);
        RunFrames(2);
        ASSERT_EQ(app.GetEngine().GetScene().GetName(), "GameScene");
    }

    game::PlayerAirplane& Ship() { return *game::RunShip(); }

    // Where a world point shows in the window.
    Vec2 InWindow(engine::Vec3 world) {
        const engine::Camera& camera = *engine::Camera::Main(app.GetEngine().GetScene());
        return app.DrawingBox().ToWindow(camera.WorldToScreen(world));
    }

    static Rgb PixelAt(const SDL_Surface& picture, int x, int y) {
        const auto* row = static_cast<const Uint8*>(picture.pixels) + y * picture.pitch;
        const Uint8* pixel = row + x * 4;  // RGBA32 keeps its bytes in that order
        return {pixel[0], pixel[1], pixel[2]};
    }

    // Pixels between two window corners that pass the test.
    static int CountIn(const SDL_Surface& picture, Vec2 topLeft, Vec2 bottomRight,
                       const std::function<bool(Rgb)>& test) {
        int count = 0;
        for (int y = std::max(0, static_cast<int>(topLeft.y)); y < std::min(picture.h, static_cast<int>(bottomRight.y));
             ++y) {
            for (int x = std::max(0, static_cast<int>(topLeft.x));
                 x < std::min(picture.w, static_cast<int>(bottomRight.x)); ++x) {
                if (test(PixelAt(picture, x, y))) ++count;
            }
        }
        return count;
    }

    // Pixels within `radius` of a window point that pass the test.
    static int CountAround(const SDL_Surface& picture, Vec2 centre, int radius, const std::function<bool(Rgb)>& test) {
        int count = 0;
        for (int y = static_cast<int>(centre.y) - radius; y <= static_cast<int>(centre.y) + radius; ++y) {
            for (int x = static_cast<int>(centre.x) - radius; x <= static_cast<int>(centre.x) + radius; ++x) {
                if (x >= 0 && y >= 0 && x < picture.w && y < picture.h && test(PixelAt(picture, x, y))) ++count;
            }
        }
        return count;
    }

    static bool IsWhite(Rgb c) { return c.r > 225 && c.g > 225 && c.b > 225; }
    static bool IsBlack(Rgb c) { return c.r < 30 && c.g < 30 && c.b < 30; }
    static bool IsMidGrey(Rgb c) {
        return std::abs(c.r - 128) < 24 && std::abs(c.g - 128) < 24 && std::abs(c.b - 128) < 24;
    }

    // How many units of a kind are on screen, and how many of those show more than
    // `minimumPixels` of their colour within `radius` of their place.
    template <class Unit>
    std::pair<int, int> SeenAndDrawn(const SDL_Surface& picture, int radius, int minimumPixels) {
        int seen = 0, drawn = 0;
        for (const engine::GameObject* root : app.GetEngine().GetScene().Roots()) {
            for (const Unit* unit : root->GetComponentsInChildren<Unit>()) {
                const Vec2 at = InWindow(unit->GetTransform().Position());
                if (!OnScreen(at)) continue;
                ++seen;
                const auto inColour = unit->HitType() == game::EHitType::Black ? IsBlack : IsWhite;
                if (CountAround(picture, at, radius, inColour) > minimumPixels) ++drawn;
            }
        }
        return {seen, drawn};
    }

    // Each text of the interface shows pixels of its colour around the middle of its rect.
    void ExpectEveryTextDrawn(const SDL_Surface& picture) {
        const engine::RenderList list =
            engine::BuildRenderList(app.GetEngine().GetScene(), *engine::Camera::Main(app.GetEngine().GetScene()));
        for (const engine::UiDrawItem& item : list.interface) {
            if (item.kind != engine::UiDrawKind::Text || item.text.empty()) continue;
            // Anywhere in its rect: a text aligned to one side does not cover the middle.
            const Vec2 topLeft = app.DrawingBox().ToWindow({item.rect.min.x, item.rect.max.y});
            const Vec2 bottomRight = app.DrawingBox().ToWindow({item.rect.max.x, item.rect.min.y});
            const Rgb colour{static_cast<int>(item.color.r * 255), static_cast<int>(item.color.g * 255),
                             static_cast<int>(item.color.b * 255)};
            const int glyphPixels = CountIn(picture, topLeft, bottomRight, [colour](Rgb c) {
                return std::abs(c.r - colour.r) < 40 && std::abs(c.g - colour.g) < 40 && std::abs(c.b - colour.b) < 40;
            });
            EXPECT_GT(glyphPixels, 10) << "the text '" << item.text << "' is drawn";
        }
    }

    bool OnScreen(Vec2 point) const { return point.x >= 0 && point.y >= 0 && point.x < 540 && point.y < 960; }

    DesktopApp app{Options()};
};

bool DesktopWindowTest::watchAutopilot = false;

TEST_F(DesktopWindowTest, ADragMovesTheShipAndSpaceSwitchesItsColourAndEverythingIsDrawn) {
    StartARunFromTheMenu();
    RunFrames(60);
    // A new player's first tip holds the run for a moment; the controls act once it flies.
    for (int frame = 0; frame < 600 && game::IsRunPaused(); ++frame) RunFrames(1);
    ASSERT_EQ(Ship().HitType(), game::EHitType::White);
    const float startX = Ship().GetTransform().Position().x;

    DragRight(InWindow(Ship().GetTransform().Position()), 120);
    PushKey(SDL_KEYDOWN, SDLK_SPACE);
    PushKey(SDL_KEYUP, SDLK_SPACE);
    RunFrames(180);

    // 120 window pixels are 240 canvas pixels, 1.25 world units on a view 10 units
    // high, and the ship moves 1.5 times the finger.
    EXPECT_NEAR(Ship().GetTransform().Position().x - startX, 1.875f, 1e-3f);
    ASSERT_EQ(Ship().HitType(), game::EHitType::Black);

    const SurfacePtr picture = app.Screenshot();
    ASSERT_EQ(picture->w, 540);
    ASSERT_EQ(picture->h, 960);
    std::filesystem::create_directories("screenshots");
    app.SaveScreenshot("screenshots/desktop_window_test.png");

    const int all = picture->w * picture->h;
    EXPECT_GT(CountAround(*picture, {270, 480}, 480, IsMidGrey), all / 2) << "a mid-grey background";
    const Vec2 ship = InWindow(Ship().GetTransform().Position());
    EXPECT_GT(CountAround(*picture, ship, 12, IsBlack), 200) << "a black ship where the drag left it, at " << ship;

    const auto [enemiesSeen, enemiesDrawn] = SeenAndDrawn<game::SimpleEnemy>(*picture, 12, 20);
    EXPECT_GT(enemiesSeen, 0);
    EXPECT_EQ(enemiesDrawn, enemiesSeen) << "every enemy on screen in its colour";
    const auto [bulletsSeen, bulletsDrawn] = SeenAndDrawn<game::BulletBase>(*picture, 4, 2);
    EXPECT_GT(bulletsSeen, 0);
    EXPECT_EQ(bulletsDrawn, bulletsSeen) << "every bullet on screen as a dot of its colour";

    ExpectEveryTextDrawn(*picture);
}

// The window out of focus pauses the run until the player resumes; Escape resumes after a
// count; a hit flashes the screen's edges; closing the window still quits.
TEST_F(DesktopWindowTest, FocusLossPausesEscapeResumesAHitFlashesAndClosingQuits) {
    // As a new player: the first tip shows when the run starts.
    game::PlayerSettingsData settings = game::FrontEndControls::Settings(app.GetEngine());
    settings.showTips = true;
    settings.tipsSeen.clear();
    game::FrontEndControls::ChangeSettings(app.GetEngine(), settings);
    StartARunFromTheMenu();
    RunFrames(30);
    EXPECT_TRUE(app.GetEngine().GetScene().FindByPath("Tips/TopTip")->IsActiveInHierarchy());
    std::filesystem::create_directories("screenshots");
    app.SaveScreenshot("screenshots/desktop_tip.png");
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Push(focus);
    RunFrames(2);
    const double gameTime = app.GetEngine().GetTime().TimeSinceStart();
    RunFrames(120);
    EXPECT_TRUE(game::FrontEndControls::IsPaused(app.GetEngine()));
    EXPECT_EQ(app.GetEngine().GetTime().TimeSinceStart(), gameTime);
    app.SaveScreenshot("screenshots/desktop_pause.png");

    focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    Push(focus);
    RunFrames(60);
    EXPECT_TRUE(game::FrontEndControls::IsPaused(app.GetEngine())) << "the pause never ends by itself";
    PushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    PushKey(SDL_KEYUP, SDLK_ESCAPE);
    RunFrames(300);  // the count, then what is left of the first tip's hold
    EXPECT_FALSE(game::FrontEndControls::IsPaused(app.GetEngine())) << "Escape resumes after the count";
    EXPECT_GT(app.GetEngine().GetTime().TimeSinceStart(), gameTime);

    Ship().TakeDamage(1);
    RunFrames(3);
    const SurfacePtr hit = app.Screenshot();
    app.SaveScreenshot("screenshots/desktop_hit.png");
    const auto isRed = [](Rgb c) { return c.r > 160 && c.g < 110 && c.b < 110; };
    EXPECT_GT(CountAround(*hit, {6, 480}, 5, isRed), 50) << "the left edge flashes";

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    EXPECT_FALSE(app.RunFrame(DesktopApp::kFixedFrameTime)) << "closing the window still quits";
}

// The same window with the autopilot playing and the person watching.
class DesktopAutopilotTest : public DesktopWindowTest {
protected:
    static void SetUpTestSuite() {
        DesktopWindowTest::SetUpTestSuite();
        watchAutopilot = true;
    }
    static void TearDownTestSuite() { watchAutopilot = false; }
};

TEST_F(DesktopAutopilotTest, TheAutopilotStartsARunAndFliesItAndEscapeStillQuits) {
    engine::Scene& scene = app.GetEngine().GetScene();
    for (int frame = 0; frame < 120 && scene.GetName() != "GameScene"; ++frame) RunFrames(1);
    ASSERT_EQ(scene.GetName(), "GameScene") << "the autopilot presses the menu's start";
    RunFrames(1);
    const engine::Vec3 start = Ship().GetTransform().Position();

    RunFrames(120);
    EXPECT_GT(engine::Distance(Ship().GetTransform().Position(), start), 0.1f) << "the autopilot flies the ship";

    PushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    EXPECT_FALSE(app.RunFrame(DesktopApp::kFixedFrameTime)) << "Escape still quits";
}

}  // namespace
}  // namespace desktop
