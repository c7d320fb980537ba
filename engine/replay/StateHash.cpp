#include "engine/replay/StateHash.h"

#include "engine/math/BitCast.h"

namespace engine {

namespace {

// The finaliser of splitmix64: every input bit reaches every output bit.
std::uint64_t Mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

void StateHash::Add(std::uint64_t value) { state_ = Mix(state_ ^ Mix(value + 0x9E3779B97F4A7C15ull)); }

void StateHash::Add(float value) { Add(static_cast<std::uint64_t>(BitCast<std::uint32_t>(value))); }

void StateHash::Add(double value) { Add(BitCast<std::uint64_t>(value)); }

void StateHash::Add(std::string_view text) {
    Add(static_cast<std::uint64_t>(text.size()));
    AddBytes(text);
}

// Eight bytes a word, little-endian whatever the machine, so that a file hashes alike everywhere.
void StateHash::AddBytes(std::string_view bytes) {
    std::uint64_t word = 0;
    int filled = 0;
    for (const char byte : bytes) {
        word |= static_cast<std::uint64_t>(static_cast<unsigned char>(byte)) << (8 * filled);
        if (++filled == 8) {
            Add(word);
            word = 0;
            filled = 0;
        }
    }
    Add(word);
}

}  // namespace engine
