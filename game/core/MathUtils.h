#pragma once

#include <span>

namespace engine {
class Random;
}

namespace game::OrvUtils {

class MathUtils {
public:
    // An index drawn with a probability proportional to its chance. A draw on a
    // boundary goes to the lower index; with no chance above 0, or no chances at
    // all, the answer is 0.
    static int IndexByChance(std::span<const float> chances, engine::Random& random);
};

}  // namespace game::OrvUtils
