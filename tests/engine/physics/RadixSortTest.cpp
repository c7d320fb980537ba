/*
 * These tests sort small records by a numeric key and compare the result with what the standard
 * library gives for the same input. Each record carries its position at insertion, so checking
 * that field shows both the sorted order and whether records with equal keys kept their sequence.
 * The expected lists come from a stable sort of a copy, taken before the tested call changes the
 * items.
 */
#include "engine/physics/RadixSort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <vector>

#include "engine/math/Random.h"

namespace engine {
namespace {

struct Item {
    float value = 0;
    int order = 0;
};

TEST(RadixSort, OrdersFloatsOfEitherSignLikeTheirValues) {
    Random random(3);
    std::vector<Item> items;
    for (int i = 0; i < 2000; ++i) items.push_back({random.Range(-1000.0f, 1000.0f), i});
    // Zero of both signs, values near zero and the extremes test the key where sign and exponent
    // change. The check compares by value, under which -0.0 and 0.0 are equal, so either may come
    // first.
    for (const float special :
         {0.0f, -0.0f, 1e-30f, -1e-30f, std::numeric_limits<float>::max(), -std::numeric_limits<float>::infinity()}) {
        items.push_back({special, static_cast<int>(items.size())});
    }
    std::vector<Item> scratch;
    RadixSortByKey(items, scratch, [](const Item& item) { return SortableKey(item.value); });
    EXPECT_TRUE(
        std::is_sorted(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.value < b.value; }));
    EXPECT_EQ(items.size(), 2006u);
}

TEST(RadixSort, KeepsTheInputOrderOfEqualKeys) {
    std::vector<Item> items;
    // Only the values 0 to 4 occur, 120 times each, so nearly every neighbour is a tie: i = 0 to 4
    // gives 0, 2, 4, 1, 3.
    for (int i = 0; i < 600; ++i) items.push_back({static_cast<float>((i * 7) % 5), i});
    std::vector<Item> expected = items;
    std::stable_sort(expected.begin(), expected.end(), [](const Item& a, const Item& b) { return a.value < b.value; });
    std::vector<Item> scratch;
    RadixSortByKey(items, scratch, [](const Item& item) {
        return std::uint64_t{SortableKey(item.value)} << 32 | 5u;  // the low bytes are alike and skipped
    });
    for (std::size_t i = 0; i < items.size(); ++i) ASSERT_EQ(items[i].order, expected[i].order) << i;
}

// Part of a buffer is sorted where it lies, by insertion when it is small and by passes when
// it is not, and either way in the order a stable sort gives.
TEST(RadixSort, SortsPartOfABufferInPlaceLikeAStableSort) {
    for (const std::size_t count :
         {std::size_t{2}, std::size_t{30}, std::size_t{48}, std::size_t{49}, std::size_t{700}}) {
        Random random(static_cast<int>(count));
        std::vector<Item> items;
        // Three extra items at each end stay outside the sorted span.
        for (std::size_t i = 0; i < count + 6; ++i)
            items.push_back({std::round(random.Range(-20.0f, 20.0f)), static_cast<int>(i)});
        std::vector<Item> expected = items;
        // Rounding -0.3 gives -0.0, which equals 0.0 as a float but may have another key, so the
        // reference compares keys.
        const auto byKey = [](const Item& a, const Item& b) { return SortableKey(a.value) < SortableKey(b.value); };
        std::stable_sort(expected.begin() + 3, expected.end() - 3, byKey);
        std::vector<Item> scratch;
        RadixSortByKey(std::span<Item>(items).subspan(3, count), scratch,
                       [](const Item& item) { return SortableKey(item.value); });
        // The loop covers the outer items too, so a write outside the span shows up.
        for (std::size_t i = 0; i < items.size(); ++i)
            ASSERT_EQ(items[i].order, expected[i].order) << count << " " << i;
    }
}

TEST(CountingSort, OrdersSmallKeysAndKeepsTheInputOrderOfEqualOnes) {
    std::vector<Item> items;
    // Since 11 and 40 share no factor, each key from 0 to 39 occurs, seven or eight times; i = 29
    // gives 319 % 40 = 39.
    for (int i = 0; i < 300; ++i) items.push_back({static_cast<float>((i * 11) % 40), i});
    std::vector<Item> expected = items;
    std::stable_sort(expected.begin(), expected.end(), [](const Item& a, const Item& b) { return a.value < b.value; });
    std::vector<Item> scratch;
    std::vector<std::uint32_t> offsets;
    // The largest key, 39, sits at the top of the range.
    CountingSortByKey(items, scratch, offsets, 40,
                      [](const Item& item) { return static_cast<std::size_t>(item.value); });
    // Without this check, a shortened result could pass the loop below.
    ASSERT_EQ(items.size(), expected.size());
    for (std::size_t i = 0; i < items.size(); ++i) ASSERT_EQ(items[i].order, expected[i].order) << i;
}

TEST(RadixSort, LeavesEmptyInputAlone) {
    std::vector<Item> items;
    std::vector<Item> scratch;
    RadixSortByKey(items, scratch, [](const Item& item) { return SortableKey(item.value); });
    EXPECT_TRUE(items.empty());
}

}  // namespace
}  // namespace engine
