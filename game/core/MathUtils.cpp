#include "game/core/MathUtils.h"

#include "engine/math/Random.h"

#include <numeric>

namespace game::OrvUtils {

// The draw comes before the empty check so that every call takes one number from
// the generator, whatever it is given.
int MathUtils::IndexByChance(std::span<const float> chances, engine::Random& random) {
    const float total = std::accumulate(chances.begin(), chances.end(), 0.0f);
    const float drawn = random.Range(0.0f, total);
    float runningSum = 0;
    for (std::size_t i = 0; i < chances.size(); ++i) {
        runningSum += chances[i];
        if (runningSum >= drawn) return static_cast<int>(i);
    }
    return 0;  // rounding left the draw above the last running sum
}

}  // namespace game::OrvUtils
