#pragma once

namespace game {

// Flags of a damage taker.
enum class UnitTag { None = 0, TakeZeroDamage = 1 };

inline bool HasTag(UnitTag tags, UnitTag tag) { return (static_cast<int>(tags) & static_cast<int>(tag)) != 0; }

}  // namespace game
