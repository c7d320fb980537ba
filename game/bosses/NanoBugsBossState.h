/*
 * The swarm boss's movement phases; a NanoBugs starts in MoveIn.
 */
#pragma once

namespace game {

enum class NanoBugsBossState { MoveIn = 0, LeftRight = 1 };

}  // namespace game
