#pragma once

#include "engine/math/Vec2.h"
#include "engine/render/ScreenRect.h"
#include "engine/services/AdCountdown.h"
#include "engine/ui/UiDrawItem.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

class Scene;

// The screen an advertisement of our own plays on, drawn over the whole interface:
// it hides the game, counts down the seconds left and, once the advertisement may
// be skipped, shows a button that skips it. Sizes are fractions of the screen
// height, so it fits any screen.
class AdCountdownOverlay {
public:
    AdCountdownOverlay(AdCountdown countdown, Vec2 screenSize);

    // The overlay while the advertising service of the scene's engine plays one.
    static std::optional<AdCountdownOverlay> Playing(const Scene& scene, Vec2 screenSize);
    // The same on the screen of the scene's main camera, where the pointer's points are.
    static std::optional<AdCountdownOverlay> PlayingOnMainCamera(const Scene& scene);

    void AppendDrawItems(std::vector<UiDrawItem>& out) const;
    bool IsSkippable() const { return countdown_.skippable; }
    // False while the advertisement may not be skipped yet: the button is not shown then.
    bool SkipButtonContains(Vec2 screenPoint) const;
    ScreenRect SkipButtonRect() const;

private:
    UiDrawItem Label(const ScreenRect& rect, std::string text) const;

    AdCountdown countdown_;
    Vec2 screenSize_;
};

}  // namespace engine
