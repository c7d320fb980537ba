#pragma once

namespace game {

// Whether one spawn of a monster spawner takes one random pool entry or all of them.
enum class ESpawnerType { RandomOne = 0, All = 1 };

}  // namespace game
