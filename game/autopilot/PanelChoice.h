#pragma once

#include "engine/math/Vec2.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Scene;
class Selectable;
}  // namespace engine

namespace game {

class PlayerAirplane;

// Which of the interface's buttons the autopilot presses, as a person reading the screen
// would choose: on the menu the start, on the level-up panel and the after-boss list the best
// card (or a reroll, when anti-matter allows and no card is worth taking), on the enemies'
// upgrades a strike-out of the worst one it can pay for and then the confirm, on the game
// over a revive by advertisement when one is offered and else the restart, on the win panel
// the way back. Cards are told apart by their template names (see CardPreferences).
class PanelChoice {
public:
    // A button a finger could press now: it accepts the pointer and nothing covers its centre.
    struct Button {
        engine::Selectable* selectable;
        engine::Vec2 centre;
    };

    static std::vector<Button> PressableButtons(const engine::Scene& scene);
    // Whether a button it would choose among takes the pointer: a look that spares laying the
    // screen out in play, where the only button up is the pause button.
    static bool AnyKnownButtonUp(const engine::Scene& scene);
    // None when no button it knows can be pressed, so that play goes on.
    static std::optional<Button> Choose(const std::vector<Button>& buttons, const PlayerAirplane* ship);
    // The name of the card a card button takes; empty for every other button.
    static std::string CardTakenBy(const engine::Selectable& button);
};

}  // namespace game
