#pragma once

namespace game {

// What a bullet does on a collision that deals no damage.
enum class BulletModeSameColor { Destroy = 0, GoThrough = 1, Bounce = 2 };

}  // namespace game
