#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/LayerMatrix.h"
#include "engine/physics/ShapeAabb.h"
#include "engine/physics/ShapeProxy.h"

namespace engine {

// Sort and sweep along y, one sorted list per layer: only layer pairs that the matrix lets collide
// are ever swept against each other, so bullets never meet bullets of their own kind. The tall
// portrait play field makes y the axis that separates shapes best. Buffers are kept between
// updates, so a steady stream of shapes allocates nothing.
class Broadphase {
public:
    // Indices into the proxies of the last update.
    struct CandidatePair {
        std::uint32_t first = 0;
        std::uint32_t second = 0;
    };

    // Finds every pair whose bounds touch and whose layers collide.
    void Update(std::span<const ShapeProxy> proxies, const LayerMatrix& layers);
    std::span<const CandidatePair> Candidates() const { return candidates_; }

    // Calls visit(proxyIndex) for each proxy of the last update on a layer of the mask whose bounds
    // touch the given bounds, layer by layer from layer 0; stops early once visit returns false.
    template <typename Visit>
    void Query(const ShapeAabb& bounds, std::uint32_t layerMask, Visit&& visit) const;

private:
    struct Entry {
        ShapeAabb bounds;
        std::uint32_t proxyIndex = 0;
        std::uint32_t bottomKey = 0;  // SortableKey of bounds.min.y, taken once rather than at every comparison
    };
    struct LayerRange {
        std::uint32_t begin = 0;
        std::uint32_t end = 0;
        float tallest = 0;  // lets a query skip entries that start too far below it to reach it
    };

    std::span<const Entry> EntriesOf(int layer) const;
    void CollectEntries(std::span<const ShapeProxy> proxies);
    void SortByLayerThenBottom();
    // `others` is sorted by bottom, so the walk stops at the first one above the entry's top.
    void PairWithThoseStartingBelowTop(const Entry& entry, std::span<const Entry> others);
    void SweepWithin(std::span<const Entry> entries);
    void SweepBetween(std::span<const Entry> first, std::span<const Entry> second);

    std::vector<Entry> entries_;  // grouped by layer, each group sorted by bounds.min.y
    std::vector<Entry> sortScratch_;
    std::array<LayerRange, LayerMatrix::kLayerCount> layers_{};
    std::uint32_t occupied_ = 0;  // a bit for each layer with entries, so that empty layers cost nothing
    std::vector<CandidatePair> candidates_;
};

template <typename Visit>
void Broadphase::Query(const ShapeAabb& bounds, std::uint32_t layerMask, Visit&& visit) const {
    for (int layer = 0; layer < LayerMatrix::kLayerCount; ++layer) {
        if ((layerMask >> layer & 1u) == 0) continue;
        const std::span<const Entry> entries = EntriesOf(layer);
        const float lowestReachingBottom = bounds.min.y - layers_[layer].tallest;
        auto entry = std::lower_bound(entries.begin(), entries.end(), lowestReachingBottom,
                                      [](const Entry& e, float bottom) { return e.bounds.min.y < bottom; });
        for (; entry != entries.end() && entry->bounds.min.y <= bounds.max.y; ++entry) {
            if (Overlaps(entry->bounds, bounds) && !visit(entry->proxyIndex)) return;
        }
    }
}

}  // namespace engine
