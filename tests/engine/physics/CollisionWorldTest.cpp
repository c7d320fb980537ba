/*
 * Checks a collision world that receives the full set of shapes on each step and reports which
 * pairs began or stopped touching since the step before. Hand-placed shapes pin down the rules for
 * events, layers, contact manifolds and circle queries, and a random field is then compared with a
 * test of every pair. The world remembers touching pairs between steps, so the order of Step calls
 * in a test matters. Pairs are expected with the lower id first and in sorted order, which lets
 * whole lists be compared.
 */
#include "engine/physics/CollisionWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "engine/math/MathConstants.h"
#include "engine/math/Random.h"
#include "engine/physics/Narrowphase.h"

namespace engine {
namespace {

using IdPair = std::pair<std::uint32_t, std::uint32_t>;
using IdPairs = std::vector<IdPair>;

ShapeProxy Circle(std::uint32_t id, Vec2 center, float radius, std::uint32_t layer = 0) {
    return {id, layer, WorldCircle{center, radius}};
}

// Takes half extents, so {1, 1} is a box two units wide and high. The angle of 0 keeps it aligned
// with the axes.
ShapeProxy Box(std::uint32_t id, Vec2 center, Vec2 halfExtents, std::uint32_t layer = 0) {
    return {id, layer, WorldBox{center, halfExtents, 0}};
}

// Keeps the order of the events and drops their manifolds, so comparing the result also checks the
// order of reporting.
IdPairs PairsOf(std::span<const PairEvent> events) {
    IdPairs pairs;
    for (const PairEvent& event : events) pairs.emplace_back(event.a, event.b);
    return pairs;
}

class CollisionWorldTest : public testing::Test {
protected:
    // Passes the fixture's own matrix, which starts with all layers colliding. A test that edits
    // it sees the effect from its next Step on.
    void Step(const std::vector<ShapeProxy>& proxies) { world.Step(proxies, layers); }
    IdPairs Began() const { return PairsOf(world.Began()); }
    IdPairs Ended() const { return PairsOf(world.Ended()); }

    CollisionWorld world;
    LayerMatrix layers;
};

TEST_F(CollisionWorldTest, BeginsOnceWhileTouchingAndEndsOnceWhenApart) {
    Step({Circle(1, {0, 0}, 1), Circle(2, {3, 0}, 1)});
    EXPECT_EQ(Began(), IdPairs{});
    Step({Circle(1, {0, 0}, 1), Circle(2, {2, 0}, 1)});  // touching exactly
    EXPECT_EQ(Began(), (IdPairs{{1, 2}}));
    // The shapes now overlap more deeply, but a pair that keeps touching raises no new event.
    Step({Circle(1, {0, 0}, 1), Circle(2, {1.5f, 0}, 1)});
    EXPECT_EQ(Began(), IdPairs{});
    EXPECT_EQ(Ended(), IdPairs{});
    // The radii add up to 2, so a distance of 2.5 separates the circles.
    Step({Circle(1, {0, 0}, 1), Circle(2, {2.5f, 0}, 1)});
    EXPECT_EQ(Began(), IdPairs{});
    EXPECT_EQ(Ended(), (IdPairs{{1, 2}}));
    Step({Circle(1, {0, 0}, 1), Circle(2, {2.5f, 0}, 1)});
    EXPECT_EQ(Ended(), IdPairs{});
}

TEST_F(CollisionWorldTest, BoxesSharingOnlyAnEdgeOrACornerTouch) {
    // Box 2 starts at y = 1, where box 1 ends, and box 3 meets box 1 only at the corner {1, -1}.
    // Box 4 ends at x = -1.5, half a unit short of box 1.
    Step({Box(1, {0, 0}, {1, 1}), Box(2, {0.5f, 2}, {1, 1}), Box(3, {2, -2}, {1, 1}), Box(4, {-2.5f, 0}, {1, 1})});
    EXPECT_EQ(Began(), (IdPairs{{1, 2}, {1, 3}}));
}

TEST_F(CollisionWorldTest, BeganManifoldPointsFromTheLowerIdWhateverTheInputOrder) {
    // Circle 4 reaches left to x = 0.5 while the box ends at x = 1, hence the separation of -0.5.
    // From circle 4 to box 9 is towards -x, and so is from box 9 to circle 12, so both normals
    // have x = -1.
    Step({Box(9, {0, 0}, {1, 1}), Circle(4, {1.5f, 0}, 1), Circle(12, {-1.5f, 0}, 1)});
    ASSERT_EQ(Began(), (IdPairs{{4, 9}, {9, 12}}));
    const ContactManifold circleToBox = world.Began()[0].manifold;
    ASSERT_EQ(circleToBox.pointCount, 1);
    EXPECT_FLOAT_EQ(circleToBox.normal.x, -1);
    EXPECT_FLOAT_EQ(circleToBox.separation, -0.5f);
    const ContactManifold boxToCircle = world.Began()[1].manifold;
    ASSERT_EQ(boxToCircle.pointCount, 1);
    EXPECT_FLOAT_EQ(boxToCircle.normal.x, -1);
}

TEST_F(CollisionWorldTest, AProxyMissingFromAStepEndsAllItsPairs) {
    const ShapeProxy left = Circle(1, {-1, 0}, 1);
    const ShapeProxy middle = Circle(2, {0, 0}, 1);
    const ShapeProxy right = Circle(3, {1, 0}, 1);
    Step({left, middle, right});
    ASSERT_EQ(Began(), (IdPairs{{1, 2}, {1, 3}, {2, 3}}));
    // Leaving out the middle circle ends both of its pairs. The outer two still touch at a
    // distance of exactly 2, so their pair goes on without an event, although they are now passed
    // in the opposite order.
    Step({right, left});
    EXPECT_EQ(Ended(), (IdPairs{{1, 2}, {2, 3}}));
    EXPECT_EQ(Began(), IdPairs{});
    // An empty step is valid and ends whatever was still touching.
    Step({});
    EXPECT_EQ(Ended(), (IdPairs{{1, 3}}));
}

TEST_F(CollisionWorldTest, TheLayerMatrixDecidesWhichPairsAreReported) {
    const std::vector<ShapeProxy> proxies{Circle(1, {0, 0}, 1, 1), Circle(2, {0.5f, 0}, 1, 2),
                                          Circle(3, {0, 0.5f}, 1, 3), Circle(4, {0.5f, 0.5f}, 1, 3)};
    layers = LayerMatrix::NothingCollides();
    Step(proxies);
    EXPECT_EQ(Began(), IdPairs{});
    // Given as (2, 1) here and as (1, 2) further down: the order of the two layers makes no
    // difference.
    layers.Set(2, 1, true);
    layers.Set(3, 3, true);
    Step(proxies);
    EXPECT_EQ(Began(), (IdPairs{{1, 2}, {3, 4}}));
    // No shape moves, yet the pair {1, 2} must end because its layers stop colliding. The pair {3,
    // 4} stays silent, as layer 3 still collides with itself.
    layers.Set(1, 2, false);
    layers.Set(1, 3, true);
    Step(proxies);
    EXPECT_EQ(Began(), (IdPairs{{1, 3}, {1, 4}}));
    EXPECT_EQ(Ended(), (IdPairs{{1, 2}}));
}

TEST(LayerMatrix, StartsAllCollidingAndStaysSymmetric) {
    LayerMatrix layers;
    EXPECT_TRUE(layers.Collides(0, 31));
    EXPECT_TRUE(layers.Collides(7, 7));
    layers.Set(31, 0, false);
    EXPECT_FALSE(layers.Collides(0, 31));
    EXPECT_FALSE(layers.Collides(31, 0));
    EXPECT_TRUE(layers.Collides(31, 1));
    // Bit n of the mask stands for layer n, so switching off layer 0 clears just the lowest bit.
    EXPECT_EQ(layers.CollisionMask(31), ~std::uint32_t{1});
    EXPECT_FALSE(LayerMatrix::NothingCollides().Collides(5, 5));
}

// A random field of moving shapes, some of which come and go, checked step by step against a
// test of every pair.
class CollisionWorldAgainstAllPairs : public testing::Test {
protected:
    static constexpr int kShapeCount = 400;
    static constexpr int kLayerCount = 4;

    void SetUp() override {
        // Only some combinations are switched on, and layer 1 alone collides with itself, so many
        // overlapping pairs must go unreported.
        layers = LayerMatrix::NothingCollides();
        layers.Set(0, 1, true);
        layers.Set(1, 1, true);
        layers.Set(2, 3, true);
        layers.Set(0, 3, true);
        // Ids run 3, 10, 17 and so on. They rise with the index but never equal it, so code that
        // mixed up the two would fail.
        for (int i = 0; i < kShapeCount; ++i) shapes.push_back(RandomProxy(static_cast<std::uint32_t>(i) * 7 + 3));
    }

    ShapeProxy RandomProxy(std::uint32_t id) {
        const Vec2 center{random.Range(-5.5f, 5.5f), random.Range(-10.0f, 10.0f)};
        const auto layer = static_cast<std::uint32_t>(random.Range(0, kLayerCount));
        if (random.Value() < 0.7f) return {id, layer, WorldCircle{center, random.Range(0.1f, 0.4f)}};
        return {id, layer,
                WorldBox{center, {random.Range(0.2f, 0.8f), random.Range(0.2f, 0.8f)}, random.Range(-kPi, kPi)}};
    }

    // ById needs no sorting, because the shapes are created with rising ids and are passed on in
    // that order.
    enum class InputOrder { Shuffled, ById };

    // Present shapes move; some vanish this step and come back on a later one.
    std::vector<ShapeProxy> NextStep(InputOrder order = InputOrder::Shuffled) {
        std::vector<ShapeProxy> present;
        for (ShapeProxy& shape : shapes) {
            const Vec2 drift{random.Range(-0.2f, 0.2f), random.Range(-0.2f, 0.2f)};
            // Moves the stored shape, so drift adds up from step to step. A shape left out of this
            // step moves too and may come back touching others.
            std::visit([&](auto& placed) { placed.center += drift; }, shape.shape);
            if (random.Value() < 0.9f) present.push_back(shape);
        }
        // Input order must not matter; a physics world hands its colliders over by id.
        if (order == InputOrder::ById) return present;
        // A Fisher-Yates shuffle. The index drawn must stay below i, so it relies on the integer
        // Range leaving out its upper bound.
        for (std::size_t i = present.size(); i > 1; --i) {
            std::swap(present[i - 1], present[static_cast<std::size_t>(random.Range(0, static_cast<int>(i)))]);
        }
        return present;
    }

    // The plain reference answer: with all 400 shapes present it looks at 79800 pairs. Each pair
    // is put lower id first and the list is sorted, to match the world's reports and to suit
    // Without.
    IdPairs AllTouchingPairs(const std::vector<ShapeProxy>& present) const {
        IdPairs pairs;
        for (std::size_t i = 0; i < present.size(); ++i) {
            for (std::size_t j = i + 1; j < present.size(); ++j) {
                const ShapeProxy& x = present[i];
                const ShapeProxy& y = present[j];
                if (!layers.Collides(static_cast<int>(x.layer), static_cast<int>(y.layer))) continue;
                if (Overlaps(x.shape, y.shape)) pairs.emplace_back(std::min(x.id, y.id), std::max(x.id, y.id));
            }
        }
        std::sort(pairs.begin(), pairs.end());
        return pairs;
    }

    // set_difference needs both lists sorted, which AllTouchingPairs guarantees.
    static IdPairs Without(const IdPairs& from, const IdPairs& removed) {
        IdPairs rest;
        std::set_difference(from.begin(), from.end(), removed.begin(), removed.end(), std::back_inserter(rest));
        return rest;
    }

    // The fixed seed repeats the same field on every run. Adding or removing a draw anywhere
    // changes all the values after it.
    Random random{99};
    LayerMatrix layers;
    std::vector<ShapeProxy> shapes;
};

TEST_F(CollisionWorldAgainstAllPairs, ReportsExactlyThePairsThatBeganAndEnded) {
    for (const InputOrder order : {InputOrder::Shuffled, InputOrder::ById}) {
        // Each input order gets a new world and an empty history, while the shapes go on from
        // where the previous round left them.
        CollisionWorld world;
        IdPairs before;
        std::size_t eventCount = 0;
        for (int step = 0; step < 40; ++step) {
            const std::vector<ShapeProxy> present = NextStep(order);
            world.Step(present, layers);
            const IdPairs now = AllTouchingPairs(present);
            // Pairs touching now but not before have begun; those touching before but not now have
            // ended.
            ASSERT_EQ(PairsOf(world.Began()), Without(now, before)) << "step " << step;
            ASSERT_EQ(PairsOf(world.Ended()), Without(before, now)) << "step " << step;
            eventCount += world.Began().size() + world.Ended().size();
            before = now;
        }
        // Guards against a run that passes only because hardly anything ever touched.
        EXPECT_GT(eventCount, 1000u);
    }
}

TEST_F(CollisionWorldAgainstAllPairs, BeganManifoldsMatchTheNarrowphaseWithALowerIdFirst) {
    CollisionWorld world;
    const std::vector<ShapeProxy> present = NextStep();
    // This is the first step of a new world, so each pair that touches is reported as begun, with
    // its manifold.
    world.Step(present, layers);
    ASSERT_FALSE(world.Began().empty());
    const auto shapeOf = [&](std::uint32_t id) {
        return std::find_if(present.begin(), present.end(), [id](const ShapeProxy& p) { return p.id == id; })->shape;
    };
    for (const PairEvent& event : world.Began()) {
        // The normal depends on which shape comes first, so the shapes are passed in the event's
        // order. Exact equality is asked for, with no tolerance.
        const ContactManifold expected = Collide(shapeOf(event.a), shapeOf(event.b));
        ASSERT_EQ(event.manifold.pointCount, expected.pointCount);
        EXPECT_EQ(event.manifold.normal, expected.normal);
        EXPECT_EQ(event.manifold.separation, expected.separation);
    }
}

// Runs circle queries against six shapes stored by a single Step. Their ids are out of order in
// the input, so sorted results cannot come from insertion order.
class OverlapCircleTest : public CollisionWorldTest {
protected:
    void SetUp() override {
        Step({Circle(30, {0, 0}, 0.5f, 0), Box(10, {1, 0}, {0.5f, 0.5f}, 1), Circle(20, {0, 1.5f}, 0.5f, 2),
              Circle(40, {-1.5f, 0}, 0.4f, 1), Circle(50, {5, 5}, 1, 1), Box(60, {10, 0}, {0.5f, 3}, 1)});
    }

    std::vector<std::uint32_t> Query(WorldCircle circle, std::uint32_t layerMask, std::size_t capacity = 8) const {
        std::vector<std::uint32_t> out(capacity);
        // The call returns how many ids it wrote, and resizing to that number cuts off the unused
        // rest of the buffer.
        out.resize(world.OverlapCircle(circle, layerMask, out));
        return out;
    }
};

TEST_F(OverlapCircleTest, ReportsTouchingShapesOfTheMaskedLayersInIdOrder) {
    const WorldCircle query{{0, 0}, 1};  // touches 20 exactly, reaches into 10, misses 40 by 0.1
    EXPECT_EQ(Query(query, ~0u), (std::vector<std::uint32_t>{10, 20, 30}));
    // The mask 0b110 selects layers 1 and 2, which leaves out circle 30 on layer 0.
    EXPECT_EQ(Query(query, 0b110), (std::vector<std::uint32_t>{10, 20}));
    EXPECT_EQ(Query(query, 0b001), (std::vector<std::uint32_t>{30}));
    EXPECT_EQ(Query(query, 0), (std::vector<std::uint32_t>{}));
    EXPECT_EQ(Query({{-1.5f, 0}, 0.1f}, ~0u), (std::vector<std::uint32_t>{40}));
}

TEST_F(OverlapCircleTest, FindsATallShapeThatStartsFarBelowTheCircle) {
    // Box 60 spans y from -3 to 3, while the circle's lowest point is at 2.2. A search that
    // considered only shapes starting near the circle would miss it.
    EXPECT_EQ(Query({{10, 2.5f}, 0.3f}, ~0u), (std::vector<std::uint32_t>{60}));
}

TEST_F(OverlapCircleTest, WritesNoMoreThanTheOutputHolds) {
    // All six shapes lie within reach, but there is room for two ids only. The last query has room
    // for nine and returns six.
    EXPECT_EQ(Query({{0, 0}, 10}, ~0u, 2).size(), 2u);
    EXPECT_EQ(Query({{0, 0}, 10}, ~0u, 0).size(), 0u);
    EXPECT_EQ(Query({{0, 0}, 20}, ~0u, 9).size(), 6u);
}

}  // namespace
}  // namespace engine
