#pragma once

namespace game {

enum class DeadSpinBossState { MoveIn = 0, Bounce = 1 };

}  // namespace game
