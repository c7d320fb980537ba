#include "engine/physics/Broadphase.h"

#include <algorithm>
#include <bit>
#include <cassert>

#include "engine/physics/RadixSort.h"

namespace engine {
namespace {

bool OverlapAlongX(const ShapeAabb& a, const ShapeAabb& b) { return a.min.x <= b.max.x && b.min.x <= a.max.x; }

// Calls visit(layer) for each set bit of the mask, from layer 0 up.
template <typename Visit>
void ForEachLayerOf(std::uint32_t mask, Visit&& visit) {
    for (; mask != 0; mask &= mask - 1) visit(std::countr_zero(mask));
}

// The layers above `layer`.
std::uint32_t LayersAbove(int layer) { return layer + 1 < LayerMatrix::kLayerCount ? ~0u << (layer + 1) : 0u; }

}  // namespace

void Broadphase::Update(std::span<const ShapeProxy> proxies, const LayerMatrix& layers) {
    CollectEntries(proxies);
    SortByLayerThenBottom();
    candidates_.clear();
    ForEachLayerOf(occupied_, [&](int layer) {
        const std::span<const Entry> entries = EntriesOf(layer);
        const std::uint32_t partners = layers.CollisionMask(layer);
        if ((partners >> layer & 1u) != 0) SweepWithin(entries);
        ForEachLayerOf(partners & occupied_ & LayersAbove(layer),
                       [&](int other) { SweepBetween(entries, EntriesOf(other)); });
    });
}

std::span<const Broadphase::Entry> Broadphase::EntriesOf(int layer) const {
    const LayerRange& range = layers_[layer];
    return std::span<const Entry>(entries_).subspan(range.begin, range.end - range.begin);
}

// Each layer's entries are laid out together in proxy order, so sorting each group by bottom gives
// the order of one stable sort by layer, then bottom.
void Broadphase::CollectEntries(std::span<const ShapeProxy> proxies) {
    std::array<std::uint32_t, LayerMatrix::kLayerCount> counts{};
    layers_ = {};
    for (const ShapeProxy& proxy : proxies) {
        assert(proxy.layer < LayerMatrix::kLayerCount);
        ++counts[proxy.layer];
    }
    std::uint32_t begin = 0;
    occupied_ = 0;
    for (int layer = 0; layer < LayerMatrix::kLayerCount; ++layer) {
        layers_[layer].begin = begin;
        begin += counts[layer];
        layers_[layer].end = begin;
        if (counts[layer] != 0) occupied_ |= 1u << layer;
    }
    std::array<std::uint32_t, LayerMatrix::kLayerCount> next{};
    for (int layer = 0; layer < LayerMatrix::kLayerCount; ++layer) next[layer] = layers_[layer].begin;
    entries_.resize(proxies.size());
    for (std::uint32_t index = 0; index < proxies.size(); ++index) {
        const std::uint32_t layer = proxies[index].layer;
        const ShapeAabb bounds = AabbOf(proxies[index].shape);
        layers_[layer].tallest = std::max(layers_[layer].tallest, bounds.max.y - bounds.min.y);
        entries_[next[layer]++] = {bounds, index, SortableKey(bounds.min.y)};
    }
}

void Broadphase::SortByLayerThenBottom() {
    ForEachLayerOf(occupied_, [&](int layer) {
        const LayerRange& range = layers_[layer];
        RadixSortByKey(std::span<Entry>(entries_).subspan(range.begin, range.end - range.begin), sortScratch_,
                       [](const Entry& entry) { return entry.bottomKey; });
    });
}

void Broadphase::PairWithThoseStartingBelowTop(const Entry& entry, std::span<const Entry> others) {
    for (const Entry& other : others) {
        if (other.bounds.min.y > entry.bounds.max.y) return;
        if (OverlapAlongX(entry.bounds, other.bounds)) candidates_.push_back({entry.proxyIndex, other.proxyIndex});
    }
}

void Broadphase::SweepWithin(std::span<const Entry> entries) {
    for (std::size_t i = 0; i < entries.size(); ++i) PairWithThoseStartingBelowTop(entries[i], entries.subspan(i + 1));
}

// Walks both lists bottom-up; whichever entry starts lower is paired with the entries of the other
// list that start before it ends, so each touching pair is seen exactly once.
void Broadphase::SweepBetween(std::span<const Entry> first, std::span<const Entry> second) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < first.size() && j < second.size()) {
        if (first[i].bounds.min.y <= second[j].bounds.min.y) {
            PairWithThoseStartingBelowTop(first[i++], second.subspan(j));
        } else {
            PairWithThoseStartingBelowTop(second[j++], first.subspan(i));
        }
    }
}

}  // namespace engine
