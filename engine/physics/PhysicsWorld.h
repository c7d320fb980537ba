#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/CollisionWorld.h"
#include "engine/physics/ContactFilter.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/NearbyColliders.h"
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

    // The collider of the last step on the mask's layers whose shape touches the circle and whose
    // object's position lies nearest to its centre, of those that accepts(const Collider&) lets
    // through; ties go to the earlier one in the order OverlapCircle reports. For callers that
    // search many circles in a frame (every homing bullet): the colliders' shapes and their objects'
    // positions are kept from one search to the next (see NearbyColliders), and the positions
    // read again only once a transform of theirs has changed (Scene::WatchedMoves). `accepts` is
    // asked only of colliders that would be nearer than the best so far, and must not switch
    // colliders on or off.
    template <typename Accepts>
    const PlacedCollider* NearestOfLastStep(std::uint32_t layerMask, const WorldCircle& circle,
                                            Accepts&& accepts) const;

private:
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
        NearbyColliders nearby;
        bool arranged = false;
        std::uint64_t arrangedAt = 0;  // the scene's WatchedMoves() then
    };

    MaskedColliders& ListOfLastStep(std::uint32_t layerMask) const;
    // The list with its colliders arranged by their objects' positions as they are now.
    const MaskedColliders& ListArranged(std::uint32_t layerMask) const;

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

template <typename Accepts>
const PlacedCollider* PhysicsWorld::NearestOfLastStep(std::uint32_t layerMask, const WorldCircle& circle,
                                                      Accepts&& accepts) const {
    const MaskedColliders& list = ListArranged(layerMask);
    const std::size_t nearest = list.nearby.Nearest(circle, list.colliders, accepts);
    return nearest == NearbyColliders::kNone ? nullptr : &list.colliders[nearest];
}

// The physics world of the engine that runs `core`'s objects. Colliders need no more of the
// engine than this; the composition root (Engine.cpp) defines it.
PhysicsWorld& PhysicsWorldOf(CoreServices& core);

}  // namespace engine
