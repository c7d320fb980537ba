#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <cstddef>
#include <vector>

namespace engine {
class GameObject;
class Toggle;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// The menu's choice of ship for the next run: toggle i stands for ship i of the
// game instance. The second ship stays locked until a run has been won, and looks it:
// dimmed under a lock that says how to unlock it, before anyone presses it.
class ShipSelectUI final : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Toggle>> toggles;
    engine::Ref<engine::GameObject> unlockShipHint;  // shown when the locked ship is picked
    // Over the locked ship's toggle while it is locked: dimmed, with a lock and how to unlock it.
    engine::Ref<engine::GameObject> lockedLook;

    void OnStart() override;

    static void Reflect(engine::TypeBuilder<ShipSelectUI>& type);

private:
    static constexpr std::size_t kLockedShipIndex = 1;

    void ShowChosenShip() const;
    void ShowLock() const;
    void OnToggleChanged(std::size_t index, bool isOn);
    bool HasWonARun() const;
};

}  // namespace game
