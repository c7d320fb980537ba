#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"
#include "engine/ui/UiInput.h"
#include "game/autopilot/PilotLimits.h"
#include "game/autopilot/Surroundings.h"
#include "game/core/EHitType.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Engine;
class Scene;
class Selectable;
}  // namespace engine

namespace game {

class PilotProfile;
class PlayerAirplane;
class ShipSelectUI;

// A player the computer controls. It plays only through what a person uses: the
// input actions' own device controls (a held touch that drags, a second touch that
// switches colour) and pointer presses on the interface's buttons, hit-tested like
// a finger's. It reads the scene to decide, never steers the game by calling it, so
// a run it plays is one a person could play. Without a profile's limits it sees every
// frame as it is and keeps no random state; with them it plays as that profile's person
// would (see PilotLimits), from a random stream of its own. Either way the same seed
// plays the same run.
class Autopilot {
public:
    // `ship` is the index of the menu's ship toggle to switch on before a run starts; the
    // profile, when it has limits, is read now. Built once the run's scene has opened.
    explicit Autopilot(engine::Engine& engine, std::size_t ship = 0, const PilotProfile* profile = nullptr);

    // Once a frame, before the engine's frame, like a front end's device events.
    void Step();

    // The names of the cards it took, in order.
    const std::vector<std::string>& CardsTaken() const { return cardsTaken_; }
    // True once the menu refused the ship asked for (it is locked) or has no such ship.
    bool ShipRefused() const { return shipRefused_; }

    // Frames between two presses on the interface, as a hand needs a moment.
    static constexpr int kFramesBetweenPresses = 6;
    // Frames a colour is kept after a switch, so that the ship does not flicker.
    static constexpr int kFramesBetweenSwitches = 12;
    // Frames without a point scored before the ship stops absorbing fire to hit back.
    static constexpr int kFramesBeforeHittingBack = 5 * 60;

private:
    bool PressSomeButton(const PlayerAirplane* ship);
    // Presses the wanted ship's toggle while it is off; true while the menu is not ready to start.
    bool ChooseShip(const engine::Scene& scene);
    const ShipSelectUI* ShipMenu(const engine::Scene& scene);
    void Press(const engine::Scene& scene, engine::Vec2 point);
    // The camera's view and how far the ship goes for a pixel dragged; none without camera or controls.
    struct View {
        engine::Vec2 centre;
        engine::Vec2 halfSize;
        float unitsPerPixel;   // of the ship's movement per pixel the finger drags
        float referencePixel;  // screen pixels per pixel of the reference resolution
    };
    std::optional<View> ViewFor(const PlayerAirplane& ship) const;
    // The ship's wished movement this frame, in world units; none when it may stay.
    std::optional<engine::Vec2> Wish(const View& view, const Surroundings& seen) const;
    void Fly(const PlayerAirplane& ship, const Surroundings& seen);
    EHitType WantedColour(const PlayerAirplane& ship, const Surroundings& seen) const;
    void SwitchColourIfWorthIt(const PlayerAirplane& ship, const Surroundings& seen);
    // The same decisions within the profile's limits.
    void FlyWithinLimits(const PlayerAirplane& ship);
    void AimWithinLimits(const View& view, const Surroundings& recalled);
    void Drag(engine::Vec2 pixels);
    void HoldDrag(bool held);
    void Tap(const std::string& control);

    engine::Engine& engine_;
    std::size_t ship_;
    bool shipRefused_ = false;
    engine::Ref<ShipSelectUI> shipMenu_;
    bool menuFound_ = false;
    std::optional<std::string> menuSearchedIn_;
    std::vector<std::string> cardsTaken_;
    engine::UiInput ui_;
    std::string dragControl_;
    std::string switchControl_;
    bool dragHeld_ = false;
    bool panelShown_ = false;
    int framesToNextPress_ = 0;
    int framesToNextSwitch_ = 0;
    int framesWithoutScore_ = 0;
    int lastScore_ = 0;
    Surroundings seen_;  // this frame's, in lists kept from frame to frame
    std::unique_ptr<PilotLimits> limits_;  // none: no limits
};

}  // namespace game
