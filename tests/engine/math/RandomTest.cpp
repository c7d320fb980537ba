/*
 * Checks that the generator is repeatable from its seed and that its ranges honour their bounds.
 * Each draw advances the state of the Random it is called on, so the order and number of calls
 * decide the values that follow. Integer ranges leave out the upper bound and float ranges include
 * both ends. The seeds are fixed, so every run sees the same numbers.
 */
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>
#include <vector>

namespace engine {
namespace {

// Takes the generator by reference, so a second call continues the sequence instead of repeating
// it.
std::vector<std::uint32_t> Draw(Random& random, int count) {
    std::vector<std::uint32_t> values;
    for (int i = 0; i < count; ++i) values.push_back(random.NextUInt());
    return values;
}

TEST(Random, SameSeedRepeatsAndDifferentSeedsDiffer) {
    Random a(42);
    Random b(42);
    Random c(43);
    const std::vector<std::uint32_t> first = Draw(a, 32);
    EXPECT_EQ(first, Draw(b, 32));
    EXPECT_NE(first, Draw(c, 32));

    // Generator a has already made 32 draws here, so reseeding must discard its progress.
    a.SetSeed(42);
    EXPECT_EQ(Draw(a, 32), first);
}

// Pins the algorithm: a change here would silently alter every seeded run.
TEST(Random, SequenceIsFixedForAKnownSeed) {
    Random fromZero;
    Random fromOne(1);
    const std::vector<std::uint32_t> zero = Draw(fromZero, 3);
    const std::vector<std::uint32_t> one = Draw(fromOne, 3);
    EXPECT_EQ(zero, (std::vector<std::uint32_t>{3737715805u, 2584255861u, 2876756834u}));
    EXPECT_EQ(one, (std::vector<std::uint32_t>{1695105466u, 1423115009u, 634581793u}));
}

TEST(Random, IntRangeExcludesUpperBoundAndHitsEveryValue) {
    Random random(7);
    std::array<int, 5> counts{};
    for (int i = 0; i < 5000; ++i) {
        const int value = random.Range(-2, 3);
        ASSERT_GE(value, -2);
        ASSERT_LT(value, 3);
        // Shifts the values -2 to 2 onto the indexes 0 to 4; the assertions above keep a stray
        // value from writing outside the array.
        ++counts[value + 2];
    }
    // Each bucket expects 1000; the bound is loose enough never to flake for this fixed seed.
    for (const int count : counts) EXPECT_NEAR(count, 1000, 150);
}

TEST(Random, IntRangeEdges) {
    Random random(3);
    EXPECT_EQ(random.Range(5, 5), 5);
    // An empty or reversed integer range returns its first argument. A reversed float range is
    // different: it still spans the values between its bounds.
    EXPECT_EQ(random.Range(5, 2), 5);
    EXPECT_EQ(random.Range(9, 10), 9);
    std::set<int> extremes;
    for (int i = 0; i < 64; ++i) {
        // The width of this range is 4294967295, which does not fit in a signed 32-bit int.
        const int value = random.Range(INT32_MIN, INT32_MAX);
        ASSERT_LT(value, INT32_MAX);
        extremes.insert(value);
    }
    // Leaves room for a few repeats among the 64 draws while still catching a collapsed range.
    EXPECT_GT(extremes.size(), 60u);
}

TEST(Random, FloatRangeStaysInsideEitherOrder) {
    Random random(11);
    for (int i = 0; i < 2000; ++i) {
        const float forward = random.Range(0.1f, 0.7f);
        ASSERT_GE(forward, 0.1f);
        ASSERT_LE(forward, 0.7f);
        const float backward = random.Range(3.0f, -1.0f);
        ASSERT_GE(backward, -1.0f);
        ASSERT_LE(backward, 3.0f);
        const float unit = random.Value();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
    }
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
}

// Seeds found by search whose first draw is the lowest and the highest value.
TEST(Random, BothEndsOfAFloatRangeAreReachable) {
    // These seeds are tied to the generator's algorithm, so changing it means searching for new
    // ones.
    constexpr std::uint64_t kFirstDrawIsZero = 3054910;
    constexpr std::uint64_t kFirstDrawIsOne = 19333426;
    EXPECT_EQ(Random(kFirstDrawIsZero).Value(), 0.0f);
    EXPECT_EQ(Random(kFirstDrawIsOne).Value(), 1.0f);
    EXPECT_EQ(Random(kFirstDrawIsZero).Range(0.1f, 0.7f), 0.1f);
    EXPECT_EQ(Random(kFirstDrawIsOne).Range(0.1f, 0.7f), 0.7f);
    // In a reversed range a unit value of 1 still maps to the second argument, here the smaller
    // one.
    EXPECT_EQ(Random(kFirstDrawIsOne).Range(3.0f, -1.0f), -1.0f);
}

}  // namespace
}  // namespace engine
