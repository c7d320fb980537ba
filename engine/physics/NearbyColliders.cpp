#include "engine/physics/NearbyColliders.h"

#include "engine/core/Transform.h"

#include <algorithm>

namespace engine {

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr ShapeAabb kEmpty{{kInfinity, kInfinity}, {-kInfinity, -kInfinity}};

// std::min and std::max keep the bounds' side when handed a NaN, so one can neither shrink nor
// poison them.
void Include(ShapeAabb& bounds, Vec2 min, Vec2 max) {
    bounds.min.x = std::min(bounds.min.x, min.x);
    bounds.min.y = std::min(bounds.min.y, min.y);
    bounds.max.x = std::max(bounds.max.x, max.x);
    bounds.max.y = std::max(bounds.max.y, max.y);
}

// How far a coordinate within [low, high] lies at least from `at`, as the subtraction rounds it:
// rounding keeps the order of what it rounds, so no coordinate of the range gives less.
float LeastApart(float at, float low, float high) { return std::max({0.0f, low - at, at - high}); }

}  // namespace

// In the list's order: colliders made one after another, as a wave or a formation is, lie near
// one another, and a list lives only until the next step, too short to pay for sorting it.
void NearbyColliders::Arrange(std::span<const PlacedCollider> colliders) {
    slots_.clear();
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        const PlacedCollider& collider = colliders[i];
        const WorldCircle* circle = std::get_if<WorldCircle>(&collider.shape);
        collider.transform->Watch();
        const Vec3 position = collider.transform->Position();
        slots_.push_back({{position.x, position.y},
                          circle ? *circle : WorldCircle{{0.0f, 0.0f}, kInfinity},
                          collider.bounds,
                          static_cast<std::uint32_t>(i)});
    }
    runs_.clear();
    for (std::size_t first = 0; first < slots_.size(); first += kRunLength) {
        Run run{kEmpty, kEmpty};
        for (std::size_t s = first; s < std::min(slots_.size(), first + kRunLength); ++s) {
            Include(run.placed, slots_[s].bounds.min, slots_[s].bounds.max);
            Include(run.positions, slots_[s].position, slots_[s].position);
        }
        runs_.push_back(run);
    }
}

// The least distance is taken with the arithmetic of a slot's, on the least separations along
// each axis, so that it is at most any slot's to the bit.
void NearbyColliders::MeasureRunsInReach(const WorldCircle& circle, const ShapeAabb& reach) const {
    reachable_.clear();
    for (std::size_t run = 0; run < runs_.size(); ++run) {
        if (!Overlaps(runs_[run].placed, reach)) continue;
        const ShapeAabb& positions = runs_[run].positions;
        const Vec2 apart{LeastApart(circle.center.x, positions.min.x, positions.max.x),
                         LeastApart(circle.center.y, positions.min.y, positions.max.y)};
        reachable_.push_back({LengthSquared(apart), static_cast<std::uint32_t>(run)});
    }
}

// A run whose objects all stand nowhere lies endlessly far and is still taken while nothing is
// found, since the bound is endless then too: taking it out is what ends the search.
std::uint32_t NearbyColliders::TakeNearestRunWithin(float bound) const {
    if (reachable_.empty()) return kNoRun;
    const auto nearest = std::min_element(reachable_.begin(), reachable_.end(), [](const Reachable& a, const Reachable& b) {
        return a.leastSquared < b.leastSquared;
    });
    if (nearest->leastSquared > bound) return kNoRun;
    const std::uint32_t run = nearest->run;
    *nearest = reachable_.back();
    reachable_.pop_back();
    return run;
}

}  // namespace engine
