#pragma once

#include "engine/physics/Narrowphase.h"
#include "engine/physics/PlacedCollider.h"
#include "engine/physics/ShapeAabb.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace engine {

// The colliders of one list of the last step with where their objects are now, in runs bounded
// twice: by their placed bounds, which tell what a circle can touch, and by their objects'
// positions, which tell how near a run's objects can be. A search for the nearest
// visits the runs nearest first and stops at the first that can hold nothing as near as what it
// has found, so that searches from all over a crowd each look at a few runs.
class NearbyColliders {
public:
    static constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

    // Reads the positions of the colliders' objects now; `colliders` must stay as it is for the
    // searches that follow.
    void Arrange(std::span<const PlacedCollider> colliders);

    // The index in `colliders` of the one whose shape touches the circle and whose object lies
    // nearest to its centre, of those accepts(const Collider&) lets through, or kNone; ties go to
    // the lower index. `accepts` is asked only of colliders that would be nearer than the best so far.
    template <typename Accepts>
    std::size_t Nearest(const WorldCircle& circle, std::span<const PlacedCollider> colliders,
                        Accepts&& accepts) const;

private:
    static constexpr std::size_t kRunLength = 8;

    struct Slot {
        Vec2 position;       // of the object, when arranged
        WorldCircle placed;  // the placed circle; a box has an endless radius and is tested by its shape
        ShapeAabb bounds;    // placed
        std::uint32_t index = 0;
    };
    struct Run {
        ShapeAabb placed;     // holds every slot's placed bounds
        ShapeAabb positions;  // holds every slot's position that is a number
    };
    struct Reachable {
        float leastSquared = 0;  // no slot of the run lies nearer, squared as a slot's distance is
        std::uint32_t run = 0;
    };

    // Puts the runs that the circle can reach into reachable_, in no order.
    void MeasureRunsInReach(const WorldCircle& circle, const ShapeAabb& reach) const;
    // Takes the nearest run out of reachable_ unless it lies beyond `bound`; kNoRun then.
    std::uint32_t TakeNearestRunWithin(float bound) const;
    static constexpr std::uint32_t kNoRun = std::numeric_limits<std::uint32_t>::max();
    // Whether the slot's placed bounds and circle meet the circle; a box's circle always meets.
    static bool MayTouch(const Slot& slot, const WorldCircle& circle, const ShapeAabb& reach) {
        // Both tests without a branch between them, as 1 or 0, so that joining them bitwise reads as meant.
        return (static_cast<int>(Overlaps(slot.bounds, reach)) & static_cast<int>(Overlaps(circle, slot.placed))) != 0;
    }
    // Above this, a square has a root above the root of `squared`.
    static float RootsAbove(float squared) { return squared * 1.000001f; }

    std::vector<Slot> slots_;
    std::vector<Run> runs_;
    mutable std::vector<Reachable> reachable_;
};

// The runs come nearest first and each is at most as near as its slots, so once a run's least
// distance lies beyond what the best one's root allows, no later slot can be nearer or as near.
// Most runs a search reaches are never visited, so they are taken nearest first one at a time
// instead of being sorted.
template <typename Accepts>
std::size_t NearbyColliders::Nearest(const WorldCircle& circle, std::span<const PlacedCollider> colliders,
                                     Accepts&& accepts) const {
    const ShapeAabb reach = AabbOf(circle);
    MeasureRunsInReach(circle, reach);
    std::size_t best = kNone;
    float bestDistance = std::numeric_limits<float>::max();
    float bestBound = std::numeric_limits<float>::infinity();
    for (std::uint32_t run = TakeNearestRunWithin(bestBound); run != kNoRun; run = TakeNearestRunWithin(bestBound)) {
        const std::size_t end = std::min(slots_.size(), (run + 1) * kRunLength);
        for (std::size_t s = run * kRunLength; s < end; ++s) {
            const Slot& slot = slots_[s];
            const float squared = LengthSquared(slot.position - circle.center);
            if (!(squared <= bestBound) || !MayTouch(slot, circle, reach)) continue;
            const float distance = std::sqrt(squared);
            const bool nearer = distance < bestDistance || (distance == bestDistance && slot.index < best);
            if (!nearer) continue;
            const PlacedCollider& placed = colliders[slot.index];
            if (const WorldBox* box = std::get_if<WorldBox>(&placed.shape); box && !Overlaps(circle, *box)) continue;
            if (!accepts(*placed.collider)) continue;
            best = slot.index;
            bestDistance = distance;
            bestBound = RootsAbove(squared);
        }
    }
    return best;
}

}  // namespace engine
