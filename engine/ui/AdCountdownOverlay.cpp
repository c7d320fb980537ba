/*
 * Builds the screen shown over the game while an advertisement counts down, and tests points
 * against its skip button. The factories give no overlay when the advertising service reports no
 * countdown. An overlay keeps the countdown and screen size it was built with, and none of its
 * methods change them, so showing a later second takes a new overlay.
 */
#include "engine/ui/AdCountdownOverlay.h"

#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"
#include "engine/services/PlatformServices.h"
#include "engine/text/TextLayout.h"
#include "engine/math/MathUtil.h"
#include "engine/ui/NumberText.h"

#include <utility>

namespace engine {

namespace {

constexpr Color kBackdrop{0, 0, 0, 0.9f};
constexpr Color kButton{0.3f, 0.3f, 0.3f, 1};
constexpr float kFontHeight = 0.035f;
constexpr Vec2 kButtonSize{0.14f, 0.06f};
constexpr float kButtonMargin = 0.02f;
constexpr float kLabelHeight = 0.1f;

}  // namespace

AdCountdownOverlay::AdCountdownOverlay(AdCountdown countdown, Vec2 screenSize)
    : countdown_(std::move(countdown)), screenSize_(screenSize) {}

std::optional<AdCountdownOverlay> AdCountdownOverlay::Playing(const Scene& scene, Vec2 screenSize) {
    std::optional<AdCountdown> countdown = PlatformServicesOf(scene.GetCore()).Ads().Countdown();
    if (!countdown) return std::nullopt;
    return AdCountdownOverlay(std::move(*countdown), screenSize);
}

std::optional<AdCountdownOverlay> AdCountdownOverlay::PlayingOnMainCamera(const Scene& scene) {
    const Camera* camera = Camera::Main(scene);
    // Without a main camera the default view's screen size stands in, so the overlay still
    // appears.
    return Playing(scene, camera ? camera->ScreenSize() : CameraView{}.screenSize);
}

void AdCountdownOverlay::AppendDrawItems(std::vector<UiDrawItem>& out) const {
    UiDrawItem backdrop;
    backdrop.rect = {{}, screenSize_};
    backdrop.color = kBackdrop;
    out.push_back(std::move(backdrop));
    // Whole seconds, counting 5 down to 1: the last second still shows 1.
    const int secondsLeft = CeilToInt(static_cast<float>(countdown_.remainingSeconds));
    // At a height of 1920 the half height is 96, so the label's band runs from y 864 to 1056.
    const float labelHalfHeight = kLabelHeight * screenSize_.y / 2;
    const ScreenRect labelRect{{0, screenSize_.y / 2 - labelHalfHeight},
                               {screenSize_.x, screenSize_.y / 2 + labelHalfHeight}};
    out.push_back(Label(labelRect, "Reward in " + NumberText(secondsLeft)));
    // SkipButtonContains tests the same flag, so a button that is not drawn cannot be hit.
    if (!countdown_.skippable) return;
    UiDrawItem button;
    button.rect = SkipButtonRect();
    button.color = kButton;
    out.push_back(std::move(button));
    out.push_back(Label(SkipButtonRect(), "Skip"));
}

bool AdCountdownOverlay::SkipButtonContains(Vec2 screenPoint) const {
    return countdown_.skippable && SkipButtonRect().Contains(screenPoint);
}

// In the top-right corner, where the thumb does not rest while steering.
ScreenRect AdCountdownOverlay::SkipButtonRect() const {
    const float margin = kButtonMargin * screenSize_.y;
    const Vec2 max{screenSize_.x - margin, screenSize_.y - margin};
    // Both sides scale with the height, which keeps the button's shape: on 1080x1920 it spans
    // (772.8, 1766.4) to (1041.6, 1881.6).
    return {max - kButtonSize * screenSize_.y, max};
}

UiDrawItem AdCountdownOverlay::Label(const ScreenRect& rect, std::string text) const {
    UiDrawItem label;
    label.kind = UiDrawKind::Text;
    label.rect = rect;
    label.color = Color::White();
    label.text = std::move(text);
    TextLayout::Result laidOut;
    // Lines are arranged for the rect's size alone; PlaceAt then moves them to its corner. The
    // resulting font size may be smaller than the one asked for.
    TextLayout().Arrange(label.text, kFontHeight * screenSize_.y, rect.Size(), label.alignment, laidOut);
    label.fontSize = laidOut.fontSize;
    laidOut.PlaceAt(rect.min, label.lines);
    return label;
}

}  // namespace engine
