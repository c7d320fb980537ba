#pragma once

#include <array>
#include <cstddef>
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

    std::span<const Keyframe> Keys() const {
        return count_ <= kKeptInside ? std::span<const Keyframe>(inside_.data(), count_)
                                     : std::span<const Keyframe>(outside_);
    }
    bool Empty() const { return Keys().empty(); }

private:
    // Most curves (constants, straight lines) have two keys: kept in the curve itself, a copy
    // allocates nothing and evaluating one reads the memory of whoever owns it.
    static constexpr std::size_t kKeptInside = 2;

    std::array<Keyframe, kKeptInside> inside_{};
    std::vector<Keyframe> outside_;  // the keys of a curve with more of them
    std::size_t count_ = 0;
};

}  // namespace engine
