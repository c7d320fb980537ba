#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"
#include "engine/ui/UiInput.h"
#include "game/autopilot/Surroundings.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Engine;
class Scene;
class Selectable;
}  // namespace engine

namespace game {

class PlayerAirplane;
class ShipSelectUI;

// A player the computer controls. It plays only through what a person uses: the
// input actions' own device controls (a held touch that drags, a second touch that
// switches colour) and pointer presses on the interface's buttons, hit-tested like
// a finger's. It reads the scene to decide, never steers the game by calling it, so
// a run it plays is one a person could play. It keeps no random state: the same
// seed plays the same run.
class Autopilot {
public:
    // `ship` is the index of the menu's ship toggle to switch on before a run starts.
    explicit Autopilot(engine::Engine& engine, std::size_t ship = 0);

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
    void Fly(const PlayerAirplane& ship, const Surroundings& seen);
    void SwitchColourIfWorthIt(const PlayerAirplane& ship, const Surroundings& seen);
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
    int framesToNextPress_ = 0;
    int framesToNextSwitch_ = 0;
    int framesWithoutScore_ = 0;
    int lastScore_ = 0;
    Surroundings seen_;  // this frame's, in lists kept from frame to frame
};

}  // namespace game
