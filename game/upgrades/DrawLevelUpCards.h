#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace game {

class GameWorld;
class UpgradeObject;

// The three level-up cards the world's card generator draws, in draw order; an entry
// is none when the draw gave a template without a card.
std::vector<engine::Ref<UpgradeObject>> DrawLevelUpCards(GameWorld& world);

}  // namespace game
