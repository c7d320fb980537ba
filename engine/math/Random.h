#pragma once

#include <array>
#include <cstdint>

namespace engine {

// xoshiro128** seeded through splitmix64: every platform and compiler yields the same sequence
// for the same seed, which replays and tests rely on.
class Random {
public:
    explicit Random(std::uint64_t seed = 0);

    void SetSeed(std::uint64_t seed);
    // Uniform in [a, b] with both ends reachable; b < a is fine.
    float Range(float a, float b);
    // Uniform in [a, b); a when b <= a.
    int Range(int a, int b);
    // Uniform in [0, 1] with both ends reachable.
    float Value();
    std::uint32_t NextUInt();
    // Where the sequence stands, for checking that two runs drew alike.
    const std::array<std::uint32_t, 4>& State() const { return state_; }

private:
    std::array<std::uint32_t, 4> state_{};
};

}  // namespace engine
