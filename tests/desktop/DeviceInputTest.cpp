/*
 * Feeds hand-built SDL events through DeviceInput and checks what reaches the engine: steering
 * movements, colour switches and button clicks. The fixture loads the shipped bindings and
 * subscribes to two actions and to a button, so a test sends events and then compares switches,
 * clicks and steered. The mouse, touch, key and controller helpers end in Send, which supplies the
 * letterbox and the window size. Held keys and the stick need a call to Steer with the elapsed
 * seconds, whereas pointer motion is recorded as its event is handled.
 */
#include "apps/desktop/DeviceInput.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTypes.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <vector>

namespace desktop {
namespace {

using engine::Vec2;

// The shipped bindings in a window of half the canvas's size, with one button
// in the canvas's lower-left corner (0..200 x 0..100 canvas pixels).
class DeviceInputTest : public ::testing::Test {
protected:
    // The actions have to be loaded before Find, whose result is dereferenced to subscribe. The
    // callbacks capture this, which works because the engine is a member of the fixture.
    DeviceInputTest() {
        std::ifstream file(std::string(VELMORA_SHIPPED_CONTENT) + "/input.json");
        EXPECT_TRUE(engine.Input().LoadActions(nlohmann::json::parse(file)).empty());
        engine.Input().Find("ChangeWeapon")->Subscribe([this](const engine::InputAction&) { ++switches; });
        engine.Input().Find("MoveDelta")->Subscribe([this](const engine::InputAction& action) {
            // Movement that arrives while StartMoveTo reads zero is not recorded, so steered holds
            // steering and not mere pointer motion.
            if (engine.Input().Find("StartMoveTo")->ReadValue() > 0) steered.push_back(action.ReadVector());
        });

        engine::RegisterUiTypes(engine.Types());
        engine::GameObject& canvas = engine.CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::GameObject& button = engine.CreateObject("Button", &canvas.GetTransform());
        engine::UiRect& rect = button.AddComponent<engine::UiRect>();
        // With both anchors at one point, the offsets alone set the button's size and place.
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetOffsets({0, 0}, {200, 100});
        button.AddComponent<engine::Image>();
        button.AddComponent<engine::Button>().onClick.AddListener([this] { ++clicks; });
    }

    // The window size has to match the one that box was fitted to.
    void Send(const SDL_Event& event) { input.Handle(event, box, {540, 960}); }
    void Mouse(Uint32 type, Uint8 button, Vec2 at) {
        // Zeroing the union first leaves the fields that a test does not set at a known value.
        SDL_Event event{};
        event.button = {type, 0, 0, 0, button, 0, 1, 0, static_cast<Sint32>(at.x), static_cast<Sint32>(at.y)};
        Send(event);
    }
    // Takes the pointer's new position and its change since the last event, both in window pixels
    // with y down.
    void MouseMotion(Vec2 to, Vec2 by) {
        SDL_Event event{};
        event.motion = {SDL_MOUSEMOTION, 0, 0, 0, 0, static_cast<Sint32>(to.x), static_cast<Sint32>(to.y),
                        static_cast<Sint32>(by.x), static_cast<Sint32>(by.y)};
        Send(event);
    }
    void Finger(Uint32 type, SDL_FingerID id, Vec2 at, Vec2 by = {}) {
        SDL_Event event{};
        // SDL reports touches as fractions of the window, so x = 270 goes in as 0.5 and a move of
        // 10 down as 10/960.
        event.tfinger = {type, 0, 1, id, at.x / 540, at.y / 960, by.x / 540, by.y / 960, 1, 0};
        Send(event);
    }
    void Key(Uint32 type, SDL_Keycode key) {
        SDL_Event event{};
        event.key.type = type;
        event.key.keysym.sym = key;
        Send(event);
    }
    void Stick(SDL_GameControllerAxis axis, Sint16 value) {
        SDL_Event event{};
        event.caxis = {SDL_CONTROLLERAXISMOTION, 0, 0, static_cast<Uint8>(axis), 0, 0, 0, value, 0};
        Send(event);
    }
    void Pad(Uint32 type, SDL_GameControllerButton button) {
        SDL_Event event{};
        event.cbutton = {type, 0, 0, static_cast<Uint8>(button), 0, 0, 0};
        Send(event);
    }

    engine::Engine engine;
    // Built from engine, which therefore has to be declared above it.
    DeviceInput input{engine};
    // The shapes match, so there are no bars and the scale is 0.5: one window pixel is two canvas
    // pixels.
    Letterbox box = Letterbox::Fit({1080, 1920}, {540, 960});
    int switches = 0;
    int clicks = 0;
    std::vector<Vec2> steered;  // canvas pixels, y up
};

// On the canvas this is (100, 40), since (960 - 940) / 0.5 = 40, which lies inside the button.
constexpr Vec2 kOverButton{50, 940};  // window pixels
constexpr Vec2 kOpenSky{270, 500};

TEST_F(DeviceInputTest, ADragOffTheInterfaceSteersInCanvasPixelsAndOneOnAButtonOnlyClicksIt) {
    Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, kOpenSky);
    MouseMotion(kOpenSky + Vec2{10, -5}, {10, -5});
    Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, kOpenSky + Vec2{10, -5});
    MouseMotion(kOpenSky, {-10, 5});
    EXPECT_EQ(steered, (std::vector<Vec2>{{20, 10}})) << "twice the window's pixels, y up; none after the release";

    steered.clear();
    Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, kOverButton);
    // The pointer moves between press and release but stays on the button, so it still counts as a
    // click.
    MouseMotion(kOverButton + Vec2{5, 0}, {5, 0});
    Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, kOverButton + Vec2{5, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(steered.empty()) << "a press on the interface does not steer";

    Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, kOverButton);
    Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, kOverButton);
    EXPECT_EQ(switches, 1) << "the right button switches colour";
}

TEST_F(DeviceInputTest, TheFirstFingerSteersAndASecondOneSwitchesColour) {
    constexpr Vec2 kElsewhere{400, 300};
    Finger(SDL_FINGERDOWN, 7, kOpenSky);
    Finger(SDL_FINGERMOTION, 7, kOpenSky + Vec2{0, 10}, {0, 10});
    // Finger 8 lands while 7 is still down: it switches colour, and its move is left out of
    // steered.
    Finger(SDL_FINGERDOWN, 8, kElsewhere);
    Finger(SDL_FINGERMOTION, 8, kElsewhere + Vec2{30, 0}, {30, 0});
    Finger(SDL_FINGERUP, 8, kElsewhere + Vec2{30, 0});
    Finger(SDL_FINGERUP, 7, kOpenSky + Vec2{0, 10});
    Finger(SDL_FINGERMOTION, 7, kOpenSky, {0, 10});
    ASSERT_EQ(steered.size(), 1u) << "only the first finger steers, while it is down";
    // Ten window pixels down become -20 on the canvas; the tolerance absorbs rounding in the
    // fractions.
    EXPECT_NEAR(steered[0].x, 0, 1e-3f);
    EXPECT_NEAR(steered[0].y, -20, 1e-3f);
    EXPECT_EQ(switches, 1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(DeviceInputTest, AFingerOnTheInterfaceOnlyPressesItAndTheNextOneSteers) {
    Finger(SDL_FINGERDOWN, 7, kOverButton);
    // Finger 7 still rests on the button, yet this one is not taken for a second finger, so
    // switches stays 0.
    Finger(SDL_FINGERDOWN, 8, kOpenSky);
    Finger(SDL_FINGERMOTION, 8, kOpenSky + Vec2{0, 10}, {0, 10});
    Finger(SDL_FINGERUP, 8, kOpenSky + Vec2{0, 10});
    Finger(SDL_FINGERUP, 7, kOverButton);
    EXPECT_EQ(clicks, 1);
    ASSERT_EQ(steered.size(), 1u) << "the finger off the interface is the first of the game's";
    EXPECT_NEAR(steered[0].y, -20, 1e-3f);
    EXPECT_EQ(switches, 0);
}

TEST_F(DeviceInputTest, KeysAndTheStickSteerAtASteadySpeed) {
    Key(SDL_KEYDOWN, SDLK_RIGHT);
    Key(SDL_KEYDOWN, SDLK_w);
    input.Steer(0.5);
    Key(SDL_KEYUP, SDLK_RIGHT);
    Key(SDL_KEYUP, SDLK_w);
    // Both keys are up by now, so this half second must add no entry.
    input.Steer(0.5);
    ASSERT_EQ(steered.size(), 1u);
    EXPECT_NEAR(engine::Length(steered[0]), DeviceInput::kSteeringSpeed / 2, 1e-2f) << "diagonals are no faster";
    EXPECT_GT(steered[0].x, 0);
    EXPECT_GT(steered[0].y, 0);

    steered.clear();
    Stick(SDL_CONTROLLER_AXIS_LEFTX, 3000);  // inside the dead zone
    input.Steer(1);
    // Full deflection to the left, so one second gives the whole of kSteeringSpeed; the centred
    // stick afterwards adds nothing.
    Stick(SDL_CONTROLLER_AXIS_LEFTX, -32767);
    input.Steer(1);
    Stick(SDL_CONTROLLER_AXIS_LEFTX, 0);
    input.Steer(1);
    EXPECT_EQ(steered, (std::vector<Vec2>{{-DeviceInput::kSteeringSpeed, 0}}));
}

TEST_F(DeviceInputTest, ArrowsOrTheDpadFocusTheButtonAndEnterOrAPressItUntilThePointerIsUsed) {
    Key(SDL_KEYDOWN, SDLK_RETURN);
    EXPECT_EQ(clicks, 0) << "nothing focused yet";
    // The arrow only puts the focus on the button, and the Enter that follows clicks it.
    Key(SDL_KEYDOWN, SDLK_DOWN);
    Key(SDL_KEYUP, SDLK_DOWN);
    Key(SDL_KEYDOWN, SDLK_RETURN);
    Key(SDL_KEYUP, SDLK_RETURN);
    EXPECT_EQ(clicks, 1);
    Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, kOpenSky);
    Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, kOpenSky);
    EXPECT_FALSE(input.Focus().Focused(engine.GetScene())) << "the pointer hides the focus";

    // The mouse dropped the focus, so the pad has to bring it back before A can press the button.
    Pad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_UP);
    Pad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A);
    Pad(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(switches, 1) << "A also switches colour, which a paused world ignores";
}

}  // namespace
}  // namespace desktop
