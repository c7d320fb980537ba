#pragma once

#include "game/core/EHitType.h"

#include <string_view>

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace game {

// Leaves the die effect of a unit's colour where the unit stands, in world space:
// `white` for a white unit, `black` for every other colour. A missing template is
// logged as an error naming the unit, `unitType` saying what kind of unit it is.
void LeaveDieEffect(const engine::Component& unit, std::string_view unitType, EHitType color,
                    const engine::GameObject* white, const engine::GameObject* black);

}  // namespace game
