#include "engine/physics/CollisionWorld.h"

#include <algorithm>

#include "engine/physics/Narrowphase.h"
#include "engine/physics/RadixSort.h"
#include "engine/physics/ShapeAabb.h"

namespace engine {
namespace {

std::uint32_t LowHalf(std::uint64_t key) { return static_cast<std::uint32_t>(key); }
std::uint32_t HighHalf(std::uint64_t key) { return static_cast<std::uint32_t>(key >> 32); }

}  // namespace

void CollisionWorld::Step(std::span<const ShapeProxy> proxies, const LayerMatrix& layers) {
    proxies_.assign(proxies.begin(), proxies.end());
    StepPlaced(layers);
}

void CollisionWorld::StepSwapping(std::vector<ShapeProxy>& proxies, const LayerMatrix& layers) {
    proxies_.swap(proxies);
    StepPlaced(layers);
}

void CollisionWorld::StepPlaced(const LayerMatrix& layers) {
    BoundShapes();
    broadphase_.Update(proxies_, bounds_, layers);
    std::swap(touching_, previousTouching_);
    FindTouchingPairs();
    ReportChanges();
}

// Each box's frame is taken once for the step, for its bounds and for every shape it is tested
// against, rather than once for each.
void CollisionWorld::BoundShapes() {
    boxFrames_.resize(proxies_.size());
    bounds_.resize(proxies_.size());
    idsAscend_ = true;
    for (std::size_t i = 0; i < proxies_.size(); ++i) {
        if (const WorldCircle* circle = std::get_if<WorldCircle>(&proxies_[i].shape)) {
            bounds_[i] = AabbOf(*circle);
        } else {
            boxFrames_[i] = FrameOf(std::get<WorldBox>(proxies_[i].shape));
            bounds_[i] = AabbOf(boxFrames_[i]);
        }
        idsAscend_ = idsAscend_ && (i == 0 || proxies_[i - 1].id < proxies_[i].id);
    }
}

template <typename Test>
auto CollisionWorld::OnShapes(std::uint32_t first, std::uint32_t second, Test test) const {
    const WorldCircle* firstCircle = std::get_if<WorldCircle>(&proxies_[first].shape);
    const WorldCircle* secondCircle = std::get_if<WorldCircle>(&proxies_[second].shape);
    if (firstCircle && secondCircle) return test(*firstCircle, *secondCircle);
    if (firstCircle) return test(*firstCircle, boxFrames_[second]);
    if (secondCircle) return test(boxFrames_[first], *secondCircle);
    return test(boxFrames_[first], boxFrames_[second]);
}

// Every candidate is written, and the count moves on only past those that touch: whether a
// candidate touches is close to a coin toss, which a branch would mispredict half the time.
void CollisionWorld::FindTouchingPairs() {
    const std::span<const Broadphase::CandidatePair> candidates = broadphase_.Candidates();
    touching_.resize(candidates.size());
    std::size_t count = 0;
    for (const Broadphase::CandidatePair& candidate : candidates) {
        const ShapeProxy& first = proxies_[candidate.first];
        const ShapeProxy& second = proxies_[candidate.second];
        const bool firstIsA = first.id < second.id;
        const std::uint32_t a = firstIsA ? first.id : second.id;
        const std::uint32_t b = firstIsA ? second.id : first.id;
        touching_[count] = {std::uint64_t{a} << 32 | b, firstIsA ? candidate.first : candidate.second,
                            firstIsA ? candidate.second : candidate.first};
        const bool overlap =
            OnShapes(candidate.first, candidate.second, [](const auto& x, const auto& y) { return Overlaps(x, y); });
        count += overlap ? 1 : 0;
    }
    touching_.resize(count);
    SortTouchingPairs();
}

// A physics world hands its colliders over in the order they were enabled, which is the order of
// their ids; then (a, b) order is the order of the proxy indices, which are below the proxy count,
// and two counting passes sort the pairs for far less than radix passes over 64-bit keys.
void CollisionWorld::SortTouchingPairs() {
    if (!idsAscend_ || touching_.size() <= radix_detail::kInsertionLimit) {
        RadixSortByKey(touching_, sortScratch_, [](const TouchingPair& pair) { return pair.key; });
        return;
    }
    const std::size_t indexCount = proxies_.size();
    CountingSortByKey(touching_, sortScratch_, sortOffsets_, indexCount,
                      [](const TouchingPair& pair) { return pair.proxyB; });
    CountingSortByKey(touching_, sortScratch_, sortOffsets_, indexCount,
                      [](const TouchingPair& pair) { return pair.proxyA; });
}

// Both lists are sorted by key, so one merge pass finds what is new and what is gone, already in
// (a, b) order.
void CollisionWorld::ReportChanges() {
    began_.clear();
    ended_.clear();
    std::size_t now = 0;
    std::size_t before = 0;
    while (now < touching_.size() || before < previousTouching_.size()) {
        const bool nowExhausted = now == touching_.size();
        const bool beforeExhausted = before == previousTouching_.size();
        // With keys {5, 9} before and {5, 7} now, 5 advances both sides, 7 < 9 began, and 9 ended
        // once the new list is exhausted.
        if (!nowExhausted && (beforeExhausted || touching_[now].key < previousTouching_[before].key)) {
            began_.push_back(BeganEvent(touching_[now++]));
        } else if (nowExhausted || previousTouching_[before].key < touching_[now].key) {
            const TouchingPair& pair = previousTouching_[before++];
            ended_.push_back({HighHalf(pair.key), LowHalf(pair.key), {}, pair.proxyA, pair.proxyB});
        } else {
            ++now;
            ++before;
        }
    }
}

PairEvent CollisionWorld::BeganEvent(const TouchingPair& pair) const {
    return {HighHalf(pair.key), LowHalf(pair.key),
            OnShapes(pair.proxyA, pair.proxyB, [](const auto& a, const auto& b) { return Collide(a, b); }), pair.proxyA,
            pair.proxyB};
}

std::size_t CollisionWorld::OverlapCircle(const WorldCircle& query, std::uint32_t layerMask,
                                          std::span<std::uint32_t> out) const {
    std::size_t written = 0;
    // The callback writes before it compares against the size, so an empty buffer must return
    // here.
    if (out.empty()) return written;
    const Shape queryShape = query;
    broadphase_.Query(AabbOf(query), layerMask, [&](std::uint32_t proxyIndex) {
        const ShapeProxy& proxy = proxies_[proxyIndex];
        if (Overlaps(queryShape, proxy.shape)) out[written++] = proxy.id;
        return written < out.size();
    });
    std::sort(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(written));
    return written;
}

}  // namespace engine
