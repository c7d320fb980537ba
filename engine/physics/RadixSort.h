#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace engine {

// Stable least-significant-digit radix sort on an unsigned integer key, a byte per pass. The
// broadphase sorts thousands of nearly random keys every step, where comparison sorts lose most of
// their time to mispredicted branches. A pass in which every key has the same byte is skipped, so
// small ids and a narrow range of coordinates cost fewer passes. `scratch` keeps its capacity
// between calls; the sorted items end up in `items` (the two vectors may trade buffers).
template <typename T, typename KeyOf>
void RadixSortByKey(std::vector<T>& items, std::vector<T>& scratch, KeyOf keyOf) {
    using Key = decltype(keyOf(items.front()));
    if (items.empty()) return;
    constexpr std::size_t kPasses = sizeof(Key);
    std::array<std::array<std::uint32_t, 256>, kPasses> counts{};
    for (const T& item : items) {
        const Key key = keyOf(item);
        for (std::size_t pass = 0; pass < kPasses; ++pass) ++counts[pass][(key >> (8 * pass)) & 0xFF];
    }
    scratch.resize(items.size());
    for (std::size_t pass = 0; pass < kPasses; ++pass) {
        std::array<std::uint32_t, 256>& offsets = counts[pass];
        const Key byte = (keyOf(items.front()) >> (8 * pass)) & 0xFF;
        if (offsets[byte] == items.size()) continue;
        std::uint32_t begin = 0;
        for (std::uint32_t& offset : offsets) {
            const std::uint32_t count = offset;
            offset = begin;
            begin += count;
        }
        for (const T& item : items) scratch[offsets[(keyOf(item) >> (8 * pass)) & 0xFF]++] = item;
        items.swap(scratch);
    }
}

// Orders like the float itself (for anything but NaN): negative values have every bit flipped,
// the others only the sign bit.
inline std::uint32_t SortableKey(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return (bits & 0x80000000u) != 0 ? ~bits : bits | 0x80000000u;
}

}  // namespace engine
