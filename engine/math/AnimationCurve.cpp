#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace engine {
namespace {

bool EarlierThan(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

float Hermite(const Keyframe& left, const Keyframe& right, float time) {
    const float interval = right.time - left.time;
    const float s = (time - left.time) / interval;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float leftValueWeight = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float leftTangentWeight = s3 - 2.0f * s2 + s;
    const float rightValueWeight = -2.0f * s3 + 3.0f * s2;
    const float rightTangentWeight = s3 - s2;
    return leftValueWeight * left.value + leftTangentWeight * interval * left.outTangent +
           rightValueWeight * right.value + rightTangentWeight * interval * right.inTangent;
}

}  // namespace

// Stable so that keys sharing a time keep their order and form a step.
AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : count_(keys.size()) {
    std::stable_sort(keys.begin(), keys.end(), EarlierThan);
    if (count_ <= kKeptInside) {
        std::copy(keys.begin(), keys.end(), inside_.begin());
    } else {
        outside_ = std::move(keys);
    }
}

AnimationCurve AnimationCurve::Constant(float value) {
    return AnimationCurve({{0.0f, value, 0.0f, 0.0f}, {1.0f, value, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    const float slope = t1 == t0 ? 0.0f : (v1 - v0) / (t1 - t0);
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

float AnimationCurve::Evaluate(float time) const {
    const std::span<const Keyframe> keys = Keys();
    if (keys.empty()) return 0.0f;
    // Written as a negation so that NaN also lands here instead of searching past the end.
    if (!(time > keys.front().time)) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Most curves (every unit's speed, every frame) have one segment, and need no search.
    if (keys.size() == 2) return Hermite(keys[0], keys[1], time);
    // The first key strictly after `time`; its predecessor starts the segment, so the segment
    // never has zero length even when keys share a time.
    const auto right =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& key) { return t < key.time; });
    return Hermite(*std::prev(right), *right, time);
}

}  // namespace engine
