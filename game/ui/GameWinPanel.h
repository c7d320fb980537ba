#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

// The panel that closes a won run, with the way back to the menu.
class GameWinPanel final : public engine::Behaviour {
public:
    void ShowPanel();
    // For the back button.
    void Back();

    static void Reflect(engine::TypeBuilder<GameWinPanel>& type);
};

}  // namespace game
