#include "engine/physics/RadixSort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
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
    for (int i = 0; i < 600; ++i) items.push_back({static_cast<float>((i * 7) % 5), i});
    std::vector<Item> expected = items;
    std::stable_sort(expected.begin(), expected.end(), [](const Item& a, const Item& b) { return a.value < b.value; });
    std::vector<Item> scratch;
    RadixSortByKey(items, scratch, [](const Item& item) {
        return std::uint64_t{SortableKey(item.value)} << 32 | 5u;  // the low bytes are alike and skipped
    });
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
