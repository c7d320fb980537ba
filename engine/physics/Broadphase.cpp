#include "engine/physics/Broadphase.h"

#include <algorithm>
#include <bit>
#include <cassert>

#include "engine/physics/RadixSort.h"

namespace engine {
namespace {

// Calls visit(layer) for each set bit of the mask, from layer 0 up.
template <typename Visit>
void ForEachLayerOf(std::uint32_t mask, Visit&& visit) {
    for (; mask != 0; mask &= mask - 1) visit(std::countr_zero(mask));
}

// The layers above `layer`.
std::uint32_t LayersAbove(int layer) { return layer + 1 < LayerMatrix::kLayerCount ? ~0u << (layer + 1) : 0u; }

}  // namespace

void Broadphase::Update(std::span<const ShapeProxy> proxies, std::span<const ShapeAabb> bounds,
                        const LayerMatrix& layers) {
    assert(bounds.size() == proxies.size());
    CollectByLayer(proxies, bounds);
    SortByLayerThenBottom();
    LayOutSorted(bounds);
    candidateCount_ = 0;
    ForEachLayerOf(occupied_, [&](int layer) {
        const std::uint32_t partners = layers.CollisionMask(layer);
        if ((partners >> layer & 1u) != 0) SweepWithin(layers_[layer]);
        ForEachLayerOf(partners & occupied_ & LayersAbove(layer),
                       [&](int other) { SweepBetween(layers_[layer], layers_[other]); });
    });
}

// Each layer's entries are laid out together in proxy order, so sorting each group by bottom gives
// the order of one stable sort by layer, then bottom.
void Broadphase::CollectByLayer(std::span<const ShapeProxy> proxies, std::span<const ShapeAabb> bounds) {
    // Empty layers keep an empty range at 0; a scene uses a few of the 32.
    layers_ = {};
    occupied_ = 0;
    for (const ShapeProxy& proxy : proxies) {
        assert(proxy.layer < LayerMatrix::kLayerCount);
        ++layers_[proxy.layer].end;  // the count until the ranges are laid out
        occupied_ |= 1u << proxy.layer;
    }
    std::array<std::uint32_t, LayerMatrix::kLayerCount> next{};
    std::uint32_t begin = 0;
    ForEachLayerOf(occupied_, [&](int layer) {
        LayerRange& range = layers_[layer];
        range.begin = begin;
        next[layer] = begin;
        begin += range.end;
        range.end = begin;
    });
    sortItems_.resize(proxies.size());
    for (std::uint32_t index = 0; index < proxies.size(); ++index) {
        const std::uint32_t layer = proxies[index].layer;
        const ShapeAabb& box = bounds[index];
        layers_[layer].tallest = std::max(layers_[layer].tallest, box.max.y - box.min.y);
        sortItems_[next[layer]++] = {SortableKey(box.min.y), index};
    }
}

void Broadphase::SortByLayerThenBottom() {
    ForEachLayerOf(occupied_, [&](int layer) {
        const LayerRange& range = layers_[layer];
        RadixSortByKey(std::span<SortItem>(sortItems_).subspan(range.begin, range.end - range.begin), sortScratch_,
                       [](const SortItem& item) { return item.bottomKey; });
    });
}

void Broadphase::LayOutSorted(std::span<const ShapeAabb> bounds) {
    const std::size_t count = sortItems_.size();
    bottoms_.resize(count);
    tops_.resize(count);
    lefts_.resize(count);
    rights_.resize(count);
    proxyIndices_.resize(count);
    for (std::size_t entry = 0; entry < count; ++entry) {
        const std::uint32_t proxyIndex = sortItems_[entry].proxyIndex;
        const ShapeAabb& box = bounds[proxyIndex];
        bottoms_[entry] = box.min.y;
        tops_[entry] = box.max.y;
        lefts_[entry] = box.min.x;
        rights_[entry] = box.max.x;
        proxyIndices_[entry] = proxyIndex;
    }
}

template <bool kEntryFirst>
void Broadphase::PairWithThoseStartingBelowTop(std::uint32_t entry, std::uint32_t begin, std::uint32_t end) {
    // Room for every one of them, so that each can be written before its sides are compared.
    if (candidates_.size() < candidateCount_ + (end - begin)) {
        candidates_.resize(std::max(2 * candidates_.size(), candidateCount_ + (end - begin)));
    }
    const float top = tops_[entry];
    const float left = lefts_[entry];
    const float right = rights_[entry];
    const std::uint32_t proxyIndex = proxyIndices_[entry];
    CandidatePair* out = candidates_.data() + candidateCount_;
    for (std::uint32_t other = begin; other < end; ++other) {
        if (bottoms_[other] > top) break;
        *out = kEntryFirst ? CandidatePair{proxyIndex, proxyIndices_[other]}
                           : CandidatePair{proxyIndices_[other], proxyIndex};
        out += static_cast<int>(left <= rights_[other]) & static_cast<int>(lefts_[other] <= right);
    }
    candidateCount_ = static_cast<std::size_t>(out - candidates_.data());
}

void Broadphase::SweepWithin(const LayerRange& range) {
    for (std::uint32_t entry = range.begin; entry < range.end; ++entry) {
        PairWithThoseStartingBelowTop<true>(entry, entry + 1, range.end);
    }
}

// Walks both lists bottom-up; whichever entry starts lower is paired with the entries of the other
// list that start before it ends, so each touching pair is seen exactly once.
void Broadphase::SweepBetween(const LayerRange& first, const LayerRange& second) {
    std::uint32_t i = first.begin;
    std::uint32_t j = second.begin;
    while (i < first.end && j < second.end) {
        if (bottoms_[i] <= bottoms_[j]) {
            PairWithThoseStartingBelowTop<true>(i++, j, second.end);
        } else {
            PairWithThoseStartingBelowTop<false>(j++, i, first.end);
        }
    }
}

}  // namespace engine
