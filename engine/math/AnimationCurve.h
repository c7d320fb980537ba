#pragma once

#include <span>
#include <vector>

namespace engine {

// Tangents are slopes: value units per time unit.
struct Keyframe {
    float time = 0, value = 0, inTangent = 0, outTangent = 0;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Constant(float value);
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);

    // Cubic Hermite between neighbouring keys; holds the first/last value outside the keyed range.
    // No keys evaluates to 0.
    float Evaluate(float time) const;

    std::span<const Keyframe> Keys() const { return keys_; }
    bool Empty() const { return keys_.empty(); }

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
