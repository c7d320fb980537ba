#pragma once

#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace game {

class PlayerAirplane;

// Listens to a run's ship for its deaths and revives, as a spectator would count them, and
// names what dealt each killing hit: the harmful enemy-side thing touching the ship at the
// moment it died. Listening changes nothing in the run; the watch stops listening when it ends.
class DeathWatch {
public:
    DeathWatch() = default;
    ~DeathWatch();
    DeathWatch(const DeathWatch&) = delete;
    DeathWatch& operator=(const DeathWatch&) = delete;

    // Watches this ship from now on, and no other; watching the same ship again changes nothing.
    void Watch(PlayerAirplane& ship);

    int Deaths() const { return static_cast<int>(causes_.size()); }
    int Revives() const { return revives_; }
    const std::vector<std::string>& Causes() const { return causes_; }

private:
    void StopWatching();
    void OnDied(const PlayerAirplane& ship);

    engine::Ref<PlayerAirplane> ship_;
    int diedSubscription_ = 0;
    int revivedSubscription_ = 0;
    int revives_ = 0;
    std::vector<std::string> causes_;
};

}  // namespace game
