#pragma once

#include <memory>
#include <span>

namespace game {

class GameWorld;
class PlayerAirplane;
class WorldModifierBase;

// What cards and combined modifiers do with their lists of modifiers, in list order.
// An absent entry is a data error; it is passed over rather than read.
using ModifierList = std::span<const std::shared_ptr<WorldModifierBase>>;

// True for an empty list.
bool AllApplicable(ModifierList modifiers, const PlayerAirplane& airplane, const GameWorld& world);
// False for an empty list.
bool AnyApplicable(ModifierList modifiers, const PlayerAirplane& airplane, const GameWorld& world);
void ApplyAll(ModifierList modifiers, PlayerAirplane& airplane, GameWorld& world);

}  // namespace game
