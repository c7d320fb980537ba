#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "game/player/PlayerStats.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

// The player's ship, created once per run by the run root from the chosen template.
class PlayerAirplane final : public engine::Behaviour {
public:
    engine::Event<> died;
    engine::Event<> damageTaken;  // every hit that invincibility does not block
    engine::Event<> revived;

    game::PlayerStats& PlayerStats() { return playerStats_; }
    const game::PlayerStats& PlayerStats() const { return playerStats_; }

    static void Reflect(engine::TypeBuilder<PlayerAirplane>& type);

private:
    game::PlayerStats playerStats_;
};

}  // namespace game
