#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/CollisionWorld.h"
#include "engine/physics/ContactFilter.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/PlacedCollider.h"
#include "engine/physics/ShapeProxy.h"

#include <algorithm>
#include <span>
#include <unordered_map>
#include <vector>

namespace engine {

class CoreServices;

class Collider;
struct ProjectSettings;

// The colliders of the running scene and their contacts. After every fixed step
// it places all enabled colliders, finds which pairs began and ended touching,
// and only then reports them, so a handler may destroy anything.
//
// A collider that is disabled, or whose object is deactivated, ends its pairs at
// the next step like any other parting. A destroyed one is freed before that step,
// so the other sides of its trigger pairs hear the exit while it is destroyed, at
// the end of the frame: the collider they are handed still answers, reports
// IsBeingDestroyed(), and is freed right after the call. Its own side is told
// nothing, and neither is another side that is being destroyed too, so replacing
// the scene reports nothing.
class PhysicsWorld {
public:
    void ApplyLayers(const ProjectSettings& settings);
    const LayerMatrix& Layers() const { return layers_; }

    // Each registration takes a new id, so a collider switched off and on again
    // between two steps still ends its pairs and then finds them anew.
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void ReportDestroyed(Collider& collider);

    void Step();

    // Colliders of the last step touching the circle, in the order they were
    // enabled; writes at most results.size() and returns how many it wrote.
    // Allocates only when more colliders touch one query than ever before.
    std::size_t OverlapCircle(Vec2 center, float radius, const ContactFilter& filter,
                              std::span<Collider*> results) const;

    // Calls visit(const PlacedCollider&) for the colliders of the last step on the mask's
    // layers, in the order OverlapCircle reports them, for callers that test many circles in
    // one frame (every homing bullet): a circle query is then PlacedCollider::Touches and
    // ContactFilter::Admits of each, without a search per circle. Runs of colliders that lie
    // out of reach of `bounds` are passed over whole: every collider whose bounds touch is
    // visited, and some near ones too, so the caller still tests each one. The list is made
    // on first request after a step and kept until the next one or until a collider leaves,
    // so every collider in it is alive; visit must not switch colliders on or off.
    template <typename Visit>
    void VisitCollidersOfLastStepNear(std::uint32_t layerMask, const ShapeAabb& bounds, Visit&& visit) const;

private:
    // Consecutive colliders of a list, bounded together; a run is small enough that most
    // searches reach either none of it or much of it.
    static constexpr std::size_t kRunLength = 8;

    Collider* Find(std::uint32_t id) const;
    Collider* SideOf(std::uint32_t id, std::uint32_t index, bool began) const;
    void Dispatch(const PairEvent& event, bool began);
    void UpdateTouching();
    void ForgetCollidersOfLastStep();
    void MarkLeftOfPreviousStep();

    struct MaskedColliders {
        std::uint32_t layerMask = 0;
        bool current = false;
        std::vector<PlacedCollider> colliders;
        std::vector<ShapeAabb> runBounds;  // of colliders [i * kRunLength, (i + 1) * kRunLength)
    };

    const MaskedColliders& ListOfLastStep(std::uint32_t layerMask) const;
    static void BoundRuns(MaskedColliders& list);

    LayerMatrix layers_;
    CollisionWorld world_;
    std::uint32_t nextId_ = 1;
    std::vector<Collider*> active_;  // registration order; a collider leaves in its disable step
    // Every id a report may still name: the active ones and those that left since
    // the last step (their pairs end in the next one).
    std::unordered_map<std::uint32_t, Ref<Collider>> byId_;
    std::vector<std::uint32_t> leftSinceStep_;
    std::vector<std::uint32_t> leftBeforeStep_;
    std::vector<std::uint64_t> touching_;  // the last step's pairs, a in the high half, sorted
    std::vector<std::uint64_t> touchingScratch_;
    std::vector<ShapeProxy> proxies_;
    std::vector<Collider*> stepped_;  // the last step's colliders, beside its proxies
    std::vector<Collider*> previousStepped_;  // the step before's, beside the proxies its pairs name
    std::vector<std::uint8_t> previousLeft_;  // beside previousStepped_: 1 for those that left since
    mutable std::vector<std::uint32_t> queryIds_;
    std::vector<PairEvent> began_;
    std::vector<PairEvent> ended_;
    mutable std::vector<MaskedColliders> collidersOfLastStep_;  // one per mask asked for; few masks are
};

// The runs' bounds hold every bound of their colliders by plain minimum and maximum, so a run
// that they keep out of reach has no collider within reach either.
template <typename Visit>
void PhysicsWorld::VisitCollidersOfLastStepNear(std::uint32_t layerMask, const ShapeAabb& bounds,
                                                Visit&& visit) const {
    const MaskedColliders& list = ListOfLastStep(layerMask);
    for (std::size_t run = 0; run < list.runBounds.size(); ++run) {
        if (!Overlaps(list.runBounds[run], bounds)) continue;
        const std::size_t end = std::min(list.colliders.size(), (run + 1) * kRunLength);
        for (std::size_t i = run * kRunLength; i < end; ++i) visit(list.colliders[i]);
    }
}

// The physics world of the engine that runs `core`'s objects. Colliders need no more of the
// engine than this; the composition root (Engine.cpp) defines it.
PhysicsWorld& PhysicsWorldOf(CoreServices& core);

}  // namespace engine
