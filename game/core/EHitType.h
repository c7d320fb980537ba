#pragma once

namespace game {

// Colour of a unit, bullet or damage source. The damage rule compares colours
// exactly; everything else treats any colour that is not Black as White.
enum class EHitType { White = 0, Black = 1, Neural = 2 };

inline bool IsBlack(EHitType colour) { return colour == EHitType::Black; }

}  // namespace game
