/*
 * Three camps with fixed values; a value-initialised EUnitCamp is Player.
 */
#pragma once

namespace game {

enum class EUnitCamp { Player = 0, Monster = 1, Neutrality = 2 };

}  // namespace game
