#pragma once

#include <cmath>

#include "engine/math/MathConstants.h"

namespace engine {

struct SinCos {
    float sin = 0, cos = 1;
};

// Reduces in degrees before converting, so multiples of 90 give exact 0 and +-1: a half turn
// built from 180 degrees then points exactly backwards instead of a hair past it.
inline SinCos SinCosDegrees(float degrees) {
    const float reduced = std::fmod(degrees, 360.0f);
    const float quarterTurns = std::round(reduced / 90.0f);
    // Exact: reduced and quarterTurns * 90 are within a factor of two of each other.
    const float remainderRadians = (reduced - quarterTurns * 90.0f) * kDegToRad;
    const float s = std::sin(remainderRadians);
    const float c = std::cos(remainderRadians);
    // A NaN angle has no quarter to turn by, and converting it to int is undefined.
    const int quarter = std::isnan(quarterTurns) ? 0 : (static_cast<int>(quarterTurns) % 4 + 4) % 4;
    switch (quarter) {
        case 1:
            return {c, -s};
        case 2:
            return {-s, -c};
        case 3:
            return {-c, s};
        default:
            return {s, c};
    }
}

}  // namespace engine
