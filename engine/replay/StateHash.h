#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// A 64-bit digest built from values in the order they are added. Floats go in by their
// bits, so two states hash alike only when every number is exactly the same, and nothing
// here depends on an address.
class StateHash {
public:
    void Add(std::uint64_t value);
    void Add(std::int64_t value) { Add(static_cast<std::uint64_t>(value)); }
    void Add(int value) { Add(static_cast<std::int64_t>(value)); }
    void Add(unsigned value) { Add(static_cast<std::uint64_t>(value)); }
    void Add(bool value) { Add(value ? 1u : 0u); }
    void Add(float value);
    void Add(double value);
    // Its length first, so that "ab" + "c" and "a" + "bc" differ.
    void Add(std::string_view text);
    void AddBytes(std::string_view bytes);

    std::uint64_t Value() const { return state_; }

private:
    std::uint64_t state_ = 0x6A09E667F3BCC908ull;
};

}  // namespace engine
