/*
 * Checks the countdown shown over the game while the simulated service plays a rewarded
 * advertisement: what it draws, when it can be skipped, and that no press reaches the interface
 * beneath. The tests show an advertisement, pass time with Wait, and act through UiInput or
 * UiFocus. Results are read from the draw items, from the service's Countdown and from the calls
 * the listener recorded.
 */
#include "engine/ui/AdCountdownOverlay.h"

#include "engine/camera/Camera.h"
#include "engine/frame/ApplyScreenSize.h"
#include "engine/frame/BuildRenderList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFocus.h"
#include "engine/ui/UiInput.h"
#include "tests/engine/math/MathTestUtil.h"
#include "tests/engine/services/RecordingAdsListener.h"
#include "tests/engine/ui/UiTestScene.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

using Strings = std::vector<std::string>;

// The game is paused on a screen of 720x1280 with a button beneath, and the
// simulated service has an advertisement ready.
class AdCountdownOverlayTest : public test::UiTestScene {
protected:
    AdCountdownOverlayTest() {
        camera = &engine.CreateObject("Camera").AddComponent<Camera>();
        ApplyScreenSize(engine.GetScene(), kScreen);
        GameObject& button = Element("Revive", {0, 0}, {1080, 1920}).GetGameObject();
        button.AddComponent<Image>();
        button.AddComponent<Button>().onClick.AddListener([this] { ++buttonClicks; });
        // Game time stands still from here on, so the service's start and the countdown can only
        // advance on time that ignores the scale.
        engine.GetTime().SetTimeScale(0);
        ads().Initialize("1234567", true, false, listener);
        // Gives the simulated service time to become ready; the tests call Show straight away and
        // depend on it.
        Wait(0.5);
        engine.Tick(0);
    }

    IRewardedAds& ads() { return engine.Services().Ads(); }

    // What the interface draws, in order: each text, or "rect" for a filled rect.
    Strings InterfaceDrawn() {
        Strings drawn;
        for (const UiDrawItem& item : Interface()) drawn.push_back(item.kind == UiDrawKind::Text ? item.text : "rect");
        return drawn;
    }
    std::vector<UiDrawItem> Interface() { return BuildRenderList(engine.GetScene(), *camera).interface; }

    // Frames of a quarter second; the engine caps longer ones.
    void Wait(double seconds) {
        // Wait(0.6), for example, ticks 0.25, 0.25 and then the remaining 0.1.
        for (; seconds > 0; seconds -= 0.25) engine.Tick(std::min(seconds, 0.25));
    }
    void TapAt(Vec2 point) { input.Click(engine.GetScene(), point); }

    static constexpr Vec2 kScreen{720, 1280};
    Camera* camera = nullptr;
    UiInput input;
    int buttonClicks = 0;
    std::shared_ptr<testing::RecordingAdsListener> listener = std::make_shared<testing::RecordingAdsListener>();
};

TEST_F(AdCountdownOverlayTest, CoversTheInterfaceCountingDownAndOffersSkippingAfterThreeSeconds) {
    ads().Show("Rewarded_Android", listener);
    engine.Tick(0);

    // Items come in drawing order: the button beneath is item 0, the backdrop item 1 and the
    // countdown text item 2. The skip button's rect follows as item 3.
    const std::vector<UiDrawItem> counting = Interface();
    EXPECT_EQ(InterfaceDrawn(), (Strings{"rect", "rect", "Reward in 5"}));
    EXPECT_EQ(counting[1].rect, (ScreenRect{{0, 0}, kScreen})) << "the backdrop covers the screen";
    EXPECT_EQ(counting[1].color.a, 0.9f);
    // The seconds left are rounded up: after 2.5 of the 5 seconds the text says 3, and after 3.5
    // it says 2. Skipping appears between these two checks, and the last 1.5 seconds complete the
    // advertisement.
    Wait(2.5);
    EXPECT_EQ(InterfaceDrawn(), (Strings{"rect", "rect", "Reward in 3"}));
    Wait(1);
    ASSERT_EQ(InterfaceDrawn(), (Strings{"rect", "rect", "Reward in 2", "rect", "Skip"}));
    const ScreenRect skip = Interface()[3].rect;
    EXPECT_TRUE(test::Near(skip.max, kScreen - Vec2{25.6f, 25.6f}, 1e-3f)) << "in the top-right corner";
    EXPECT_TRUE(test::Near(skip.Size(), {179.2f, 76.8f}, 1e-3f));
    Wait(1.5);
    EXPECT_EQ(InterfaceDrawn(), Strings{"rect"});
    EXPECT_EQ(listener->calls,
              (Strings{"initialized", "start Rewarded_Android", "complete Rewarded_Android Completed"}));
}

TEST_F(AdCountdownOverlayTest, TakesEveryPressAndSkipsOnlyOnceSkippingIsAllowed) {
    ads().Show("Rewarded_Android", listener);
    engine.Tick(0);
    // Inside the skip button, which on this screen covers x 515.2 to 694.4 and y 1177.6 to 1254.4.
    const Vec2 skipButton{650, 1220};

    TapAt({360, 640});
    TapAt(skipButton);  // too early: nothing to skip yet
    // Stops just short of the three seconds; the next wait brings the total to 3.1. That the
    // countdown is still there shows the early tap was not remembered.
    Wait(2.9);
    ASSERT_TRUE(ads().Countdown());
    Wait(0.2);
    TapAt({360, 640});
    EXPECT_TRUE(ads().Countdown()) << "only the button skips";
    input.Press(engine.GetScene(), skipButton);
    input.Release(engine.GetScene(), {360, 640});
    EXPECT_TRUE(ads().Countdown()) << "the release must be over the button too";
    TapAt(skipButton);
    engine.Tick(0);

    EXPECT_EQ(buttonClicks, 0);
    EXPECT_FALSE(ads().Countdown());
    EXPECT_EQ(listener->calls, (Strings{"initialized", "start Rewarded_Android", "complete Rewarded_Android Skipped"}));
    // With the overlay gone the same tap reaches the button, which proves that the zero count
    // above came from the overlay and not from a missed target.
    TapAt({360, 640});
    EXPECT_EQ(buttonClicks, 1);
}

TEST_F(AdCountdownOverlayTest, AKeyboardOrGamepadSubmitSkipsOnceSkippingIsAllowedAndNeverPressesBeneath) {
    UiFocus focus;
    // Moves the focus before the advertisement starts, when the button is there to receive it, so
    // that a submit let through by mistake would have something to press.
    focus.Move(engine.GetScene(), {0, -1});
    ads().Show("Rewarded_Android", listener);
    engine.Tick(0);
    std::vector<UiDrawItem> outline;
    focus.AppendDrawItems(engine.GetScene(), outline);
    EXPECT_TRUE(outline.empty()) << "no focus over the advertisement";

    EXPECT_FALSE(focus.Submit(engine.GetScene()));
    Wait(3.1);
    EXPECT_TRUE(focus.Submit(engine.GetScene()));
    engine.Tick(0);

    EXPECT_FALSE(ads().Countdown());
    EXPECT_EQ(buttonClicks, 0);
    EXPECT_EQ(listener->calls.back(), "complete Rewarded_Android Skipped");
}

}  // namespace
}  // namespace engine
