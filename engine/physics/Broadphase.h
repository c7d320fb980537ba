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
    // Indices into the proxies of the last update; of two layers, first is on the lower one, so
    // that pairs of two layers come with their shapes in one order for a narrow phase that branches
    // on their kinds.
    struct CandidatePair {
        std::uint32_t first = 0;
        std::uint32_t second = 0;
    };

    // Finds every pair whose bounds touch and whose layers collide; `bounds` lies beside `proxies`.
    void Update(std::span<const ShapeProxy> proxies, std::span<const ShapeAabb> bounds, const LayerMatrix& layers);
    std::span<const CandidatePair> Candidates() const {
        return std::span<const CandidatePair>(candidates_).first(candidateCount_);
    }

    // Calls visit(proxyIndex) for each proxy of the last update on a layer of the mask whose bounds
    // touch the given bounds, layer by layer from layer 0; stops early once visit returns false.
    template <typename Visit>
    void Query(const ShapeAabb& bounds, std::uint32_t layerMask, Visit&& visit) const;

private:
    struct SortItem {
        std::uint32_t bottomKey = 0;  // SortableKey of the bottom, so the sort compares integers
        std::uint32_t proxyIndex = 0;
    };
    struct LayerRange {
        std::uint32_t begin = 0;
        std::uint32_t end = 0;
        float tallest = 0;  // lets a query skip entries that start too far below it to reach it
    };

    void CollectByLayer(std::span<const ShapeProxy> proxies, std::span<const ShapeAabb> bounds);
    void SortByLayerThenBottom();
    void LayOutSorted(std::span<const ShapeAabb> bounds);
    // Those in [begin, end) are sorted by bottom, so the walk stops at the first one above the
    // entry's top.
    template <bool kEntryFirst>
    void PairWithThoseStartingBelowTop(std::uint32_t entry, std::uint32_t begin, std::uint32_t end);
    void SweepWithin(const LayerRange& range);
    void SweepBetween(const LayerRange& first, const LayerRange& second);

    std::vector<SortItem> sortItems_;  // grouped by layer, each group sorted by bottom once sorted
    std::vector<SortItem> sortScratch_;
    // The entries in the order of sortItems_, each field in an array of its own: the sweep reads
    // bottoms one after another and the sides only of those that reach the entry.
    std::vector<float> bottoms_;
    std::vector<float> tops_;
    std::vector<float> lefts_;
    std::vector<float> rights_;
    std::vector<std::uint32_t> proxyIndices_;
    std::array<LayerRange, LayerMatrix::kLayerCount> layers_{};
    std::uint32_t occupied_ = 0;  // a bit for each layer with entries, so that empty layers cost nothing
    // Written past candidateCount_ without a branch on whether the sides overlap; only the first
    // candidateCount_ are pairs.
    std::vector<CandidatePair> candidates_;
    std::size_t candidateCount_ = 0;
};

template <typename Visit>
void Broadphase::Query(const ShapeAabb& bounds, std::uint32_t layerMask, Visit&& visit) const {
    for (int layer = 0; layer < LayerMatrix::kLayerCount; ++layer) {
        if ((layerMask >> layer & 1u) == 0) continue;
        const LayerRange& range = layers_[layer];
        const float lowestReachingBottom = bounds.min.y - range.tallest;
        const auto first = bottoms_.begin() + range.begin;
        const auto last = bottoms_.begin() + range.end;
        for (auto bottom = std::lower_bound(first, last, lowestReachingBottom);
             bottom != last && *bottom <= bounds.max.y; ++bottom) {
            const std::size_t entry = static_cast<std::size_t>(bottom - bottoms_.begin());
            const ShapeAabb entryBounds{{lefts_[entry], bottoms_[entry]}, {rights_[entry], tops_[entry]}};
            if (Overlaps(entryBounds, bounds) && !visit(proxyIndices_[entry])) return;
        }
    }
}

}  // namespace engine
