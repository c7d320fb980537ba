#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

// Level data for a boss section that holds several bosses: the bosses of a run
// take the listed ones in turn, so the round structure decides which one the
// player meets. Its section's `entered` list calls ActivateNext.
class BossRotation final : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> bosses;  // inactive in the template

    // Activates the entry whose turn it is: entry k mod n after k destroyed bosses.
    void ActivateNext();

    static void Reflect(engine::TypeBuilder<BossRotation>& type);
};

}  // namespace game
