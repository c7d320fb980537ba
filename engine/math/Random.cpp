#include "engine/math/Random.h"

#include "engine/math/MathUtil.h"

namespace engine {
namespace {

std::uint64_t SplitMix64(std::uint64_t& counter) {
    std::uint64_t z = (counter += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr std::uint32_t RotateLeft(std::uint32_t value, int bits) { return (value << bits) | (value >> (32 - bits)); }

constexpr int kValueBits = 24;
constexpr float kValueMax = static_cast<float>((1u << kValueBits) - 1u);

}  // namespace

Random::Random(std::uint64_t seed) { SetSeed(seed); }

void Random::SetSeed(std::uint64_t seed) {
    // splitmix64 is a bijection of its counter, so two consecutive outputs are never both zero
    // and the generator cannot land in its all-zero fixed point.
    std::uint64_t counter = seed;
    const std::uint64_t low = SplitMix64(counter);
    const std::uint64_t high = SplitMix64(counter);
    state_ = {static_cast<std::uint32_t>(low), static_cast<std::uint32_t>(low >> 32), static_cast<std::uint32_t>(high),
              static_cast<std::uint32_t>(high >> 32)};
}

std::uint32_t Random::NextUInt() {
    const std::uint32_t result = RotateLeft(state_[1] * 5u, 7) * 9u;
    const std::uint32_t shifted = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= shifted;
    state_[3] = RotateLeft(state_[3], 11);
    return result;
}

float Random::Value() {
    // Every 24-bit integer is exact in a float, so the top value divides to exactly 1.
    return static_cast<float>(NextUInt() >> (32 - kValueBits)) / kValueMax;
}

float Random::Range(float a, float b) {
    // Rounding in the blend can step an ulp outside the interval; clamp it back.
    const float value = LerpUnclamped(a, b, Value());
    return a <= b ? Clamp(value, a, b) : Clamp(value, b, a);
}

int Random::Range(int a, int b) {
    if (b <= a) return a;
    // Lemire's multiply-shift with rejection: unbiased without a division on the common path.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(b) - a);
    std::uint64_t product = static_cast<std::uint64_t>(NextUInt()) * span;
    if (static_cast<std::uint32_t>(product) < span) {
        const std::uint32_t threshold = (0u - span) % span;
        while (static_cast<std::uint32_t>(product) < threshold) {
            product = static_cast<std::uint64_t>(NextUInt()) * span;
        }
    }
    return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(product >> 32));
}

}  // namespace engine
