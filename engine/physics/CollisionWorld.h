#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/BoxFrame.h"
#include "engine/physics/Broadphase.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/PairEvent.h"
#include "engine/physics/ShapeAabb.h"
#include "engine/physics/ShapeProxy.h"
#include "engine/physics/WorldCircle.h"

namespace engine {

// Detection only: each step takes every placed collider afresh, finds the touching pairs and
// reports which pairs began and which ended since the previous step. Nothing is pushed apart.
// Events are collected before anyone sees them, so a handler may destroy colliders freely; the
// destroyed ones are simply absent from the next step, which ends their pairs.
class CollisionWorld {
public:
    // Ids must be unique within one step. A proxy missing from a step ends all its pairs there.
    void Step(std::span<const ShapeProxy> proxies, const LayerMatrix& layers);
    // The same step without copying: the world takes `proxies` and hands back in it the step
    // before's, for a caller that fills the buffer anew every step.
    void StepSwapping(std::vector<ShapeProxy>& proxies, const LayerMatrix& layers);

    // Both sorted by (a, b), so the order never depends on where anything lives in memory.
    std::span<const PairEvent> Began() const { return began_; }
    std::span<const PairEvent> Ended() const { return ended_; }

    // Ids of the last step's shapes on a layer of the mask that touch the circle, written in
    // ascending order; returns how many were written. When more touch than `out` holds, the rest are
    // left out; which ones depends on the shapes alone, never on memory addresses.
    std::size_t OverlapCircle(const WorldCircle& query, std::uint32_t layerMask, std::span<std::uint32_t> out) const;

    // The last step's shapes in the order that step was handed them.
    std::span<const ShapeProxy> Proxies() const { return proxies_; }

private:
    struct TouchingPair {
        std::uint64_t key = 0;  // a in the high half, b in the low half, so keys sort by (a, b)
        std::uint32_t proxyA = 0;
        std::uint32_t proxyB = 0;
    };

    void StepPlaced(const LayerMatrix& layers);
    void BoundShapes();
    // Calls test(shape, shape) on the two proxies' shapes, a box given by its frame.
    template <typename Test>
    auto OnShapes(std::uint32_t first, std::uint32_t second, Test test) const;
    void FindTouchingPairs();
    void SortTouchingPairs();
    void ReportChanges();
    PairEvent BeganEvent(const TouchingPair& pair) const;

    std::vector<ShapeProxy> proxies_;
    std::vector<BoxFrame> boxFrames_;  // beside proxies_; set for the boxes only
    std::vector<ShapeAabb> bounds_;    // beside proxies_
    bool idsAscend_ = false;           // whether proxies_ lie in ascending id order
    Broadphase broadphase_;
    std::vector<TouchingPair> touching_;          // sorted by key
    std::vector<TouchingPair> previousTouching_;  // sorted by key
    std::vector<TouchingPair> sortScratch_;
    std::vector<std::uint32_t> sortOffsets_;
    std::vector<PairEvent> began_;
    std::vector<PairEvent> ended_;
};

}  // namespace engine
