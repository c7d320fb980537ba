#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace engine {

namespace radix_detail {

// Sorts `items` into `items` or `scratch` and says which: the passes go back and forth between the
// two, and skipped passes leave the count of moves open.
// Below this many items the counts of the radix passes cost more than moving items one by one.
constexpr std::size_t kInsertionLimit = 48;

// Stable like the radix passes, so both give the same order.
template <typename T, typename KeyOf>
void InsertionSort(std::span<T> items, KeyOf keyOf) {
    for (std::size_t i = 1; i < items.size(); ++i) {
        T item = items[i];
        const auto key = keyOf(item);
        std::size_t j = i;
        for (; j > 0 && key < keyOf(items[j - 1]); --j) items[j] = items[j - 1];
        items[j] = item;
    }
}

template <typename T, typename KeyOf>
bool SortIntoEither(std::span<T> items, std::vector<T>& scratch, KeyOf keyOf) {
    using Key = decltype(keyOf(items.front()));
    if (items.size() <= kInsertionLimit) {
        InsertionSort(items, keyOf);
        return false;
    }
    // Shapes that keep their order from step to step, like a volley flying at one speed, need
    // only this one look.
    const auto byKey = [&](const T& a, const T& b) { return keyOf(a) < keyOf(b); };
    if (std::is_sorted(items.begin(), items.end(), byKey)) return false;
    constexpr std::size_t kPasses = sizeof(Key);
    std::array<std::array<std::uint32_t, 256>, kPasses> counts{};
    for (const T& item : items) {
        const Key key = keyOf(item);
        for (std::size_t pass = 0; pass < kPasses; ++pass) ++counts[pass][(key >> (8 * pass)) & 0xFF];
    }
    scratch.resize(items.size());
    T* from = items.data();
    T* to = scratch.data();
    for (std::size_t pass = 0; pass < kPasses; ++pass) {
        std::array<std::uint32_t, 256>& offsets = counts[pass];
        const Key byte = (keyOf(*from) >> (8 * pass)) & 0xFF;
        if (offsets[byte] == items.size()) continue;
        std::uint32_t begin = 0;
        for (std::uint32_t& offset : offsets) {
            const std::uint32_t count = offset;
            offset = begin;
            begin += count;
        }
        for (std::size_t i = 0; i < items.size(); ++i) to[offsets[(keyOf(from[i]) >> (8 * pass)) & 0xFF]++] = from[i];
        std::swap(from, to);
    }
    return from != items.data();
}

}  // namespace radix_detail

// Stable least-significant-digit radix sort on an unsigned integer key, a byte per pass. The
// broadphase sorts thousands of nearly random keys every step, where comparison sorts lose most of
// their time to mispredicted branches. A pass in which every key has the same byte is skipped, so
// small ids and a narrow range of coordinates cost fewer passes. `scratch` keeps its capacity
// between calls; the sorted items end up in `items` (the two vectors may trade buffers).
template <typename T, typename KeyOf>
void RadixSortByKey(std::vector<T>& items, std::vector<T>& scratch, KeyOf keyOf) {
    if (radix_detail::SortIntoEither(std::span<T>(items), scratch, keyOf)) items.swap(scratch);
}

// The same for a part of a buffer, which stays where it is.
template <typename T, typename KeyOf>
void RadixSortByKey(std::span<T> items, std::vector<T>& scratch, KeyOf keyOf) {
    if (radix_detail::SortIntoEither(items, scratch, keyOf)) std::copy(scratch.begin(), scratch.end(), items.begin());
}

// Stable counting sort on a key below `keyCount`: one pass counts, one places. Cheaper than the
// radix passes when the keys are small indices, such as positions in a list of a few thousand.
// `scratch` and `offsets` keep their capacity between calls; the sorted items end up in `items`.
template <typename T, typename KeyOf>
void CountingSortByKey(std::vector<T>& items, std::vector<T>& scratch, std::vector<std::uint32_t>& offsets,
                       std::size_t keyCount, KeyOf keyOf) {
    offsets.assign(keyCount + 1, 0);
    for (const T& item : items) ++offsets[keyOf(item) + 1];
    for (std::size_t key = 1; key <= keyCount; ++key) offsets[key] += offsets[key - 1];
    scratch.resize(items.size());
    for (const T& item : items) scratch[offsets[keyOf(item)]++] = item;
    items.swap(scratch);
}

// Orders like the float itself (for anything but NaN): negative values have every bit flipped,
// the others only the sign bit.
inline std::uint32_t SortableKey(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return (bits & 0x80000000u) != 0 ? ~bits : bits | 0x80000000u;
}

}  // namespace engine
