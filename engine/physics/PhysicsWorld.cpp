#include "engine/physics/PhysicsWorld.h"

#include "engine/content/ProjectSettings.h"
#include "engine/core/CoreServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Guarded.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeInfo.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {

constexpr std::size_t kInitialQueryCapacity = 64;

std::uint64_t KeyOf(const PairEvent& event) { return std::uint64_t{event.a} << 32 | event.b; }
std::uint32_t HighHalf(std::uint64_t key) { return static_cast<std::uint32_t>(key >> 32); }
std::uint32_t LowHalf(std::uint64_t key) { return static_cast<std::uint32_t>(key); }

// A trigger on either side makes the pair a trigger contact.
bool IsTriggerPair(const Collider& a, const Collider& b) { return a.IsTrigger() || b.IsTrigger(); }

// Components leave an object only when destruction is carried out, so the
// indices hold through the handlers; components that a handler adds hear from
// the next report on. The handle and the bound on the live list guard against a
// handler that carries out destruction at once by replacing the scene. Types that
// override no contact function are passed over without a call.
template <class Send>
void SendToObject(GameObject& target, Send send) {
    const Ref<GameObject> object(target);
    const std::size_t count = target.Components().size();
    for (std::size_t i = 0; i < count && object && i < object->Components().size(); ++i) {
        if (!object->IsActiveInHierarchy()) continue;
        Component& component = *object->Components()[i];
        if ((component.GetType().steps & kContactReports) == 0) continue;
        Guarded(
            target.GetCore().GetLog(), [&] { send(component); },
            [&] { return "A contact report to " + Describe(component); });
    }
}

// Sends one side's report to the components of the collider's object and, when
// the collider belongs to a body on another object, to that object's too. The
// collider is alive when this is called; the handle tells whether it still is after
// its own object heard the report.
template <class Send>
void Report(const Ref<Collider>& collider, Send send) {
    GameObject& object = collider->GetGameObject();
    SendToObject(object, send);
    // A collider without a parent has no body but its own object's, so only one below
    // another object need look for it.
    if (!collider || !collider->GetTransform().Parent()) return;
    Rigidbody* body = collider->AttachedRigidbody();
    if (body && &body->GetGameObject() != &object) SendToObject(body->GetGameObject(), send);
}

Collision Seen(Collider& receiver, Collider& other, const ContactManifold& manifold, float normalSign) {
    Collision collision;
    collision.collider = &other;
    collision.otherCollider = &receiver;
    collision.normal = manifold.normal * normalSign;
    collision.contactCount = manifold.pointCount;
    for (int i = 0; i < manifold.pointCount && i < 2; ++i)
        collision.contacts[i] = {manifold.points[i], collision.normal};
    return collision;
}

}  // namespace

void PhysicsWorld::ApplyLayers(const ProjectSettings& settings) {
    layers_ = LayerMatrix::NothingCollides();
    const int count = static_cast<int>(settings.layers.size());
    for (int a = 0; a < count; ++a) {
        for (int b = a; b < count; ++b) layers_.Set(a, b, settings.LayersCollide(a, b));
    }
}

void PhysicsWorld::Register(Collider& collider) {
    collider.physicsId_ = nextId_++;
    active_.push_back(&collider);
    byId_[collider.physicsId_] = Ref<Collider>(collider);
}

void PhysicsWorld::Unregister(Collider& collider) {
    ForgetCollidersOfLastStep();
    active_.erase(std::remove(active_.begin(), active_.end(), &collider), active_.end());
    leftSinceStep_.push_back(collider.physicsId_);
}

// The survivors are gathered before anyone is told, since a handler may switch
// colliders on and off.
void PhysicsWorld::ReportDestroyed(Collider& collider) {
    ForgetCollidersOfLastStep();
    if (collider.steppedId_ == 0) return;
    std::vector<Ref<Collider>> survivors;
    for (const std::uint64_t key : touching_) {
        const std::uint32_t a = HighHalf(key);
        const std::uint32_t b = LowHalf(key);
        if (a != collider.steppedId_ && b != collider.steppedId_) continue;
        Collider* other = Find(a == collider.steppedId_ ? b : a);
        if (other && IsTriggerPair(*other, collider)) survivors.emplace_back(other);
    }
    for (const Ref<Collider>& survivor : survivors) {
        if (!survivor || survivor->IsBeingDestroyed()) continue;
        Report(survivor, [&](Component& c) { c.OnTriggerExit(collider); });
    }
}

Collider* PhysicsWorld::Find(std::uint32_t id) const {
    const auto found = byId_.find(id);
    return found == byId_.end() ? nullptr : found->second.Get();
}

void PhysicsWorld::Step() {
    proxies_.clear();
    stepped_.swap(previousStepped_);
    stepped_.clear();
    for (Collider* collider : active_) {
        // A collider whose destruction is pending takes no new contacts: a used-up
        // bullet must not hit again in a later fixed step of the same frame.
        if (collider->IsBeingDestroyed()) continue;
        collider->steppedId_ = collider->physicsId_;
        stepped_.push_back(collider);
        proxies_.push_back({collider->physicsId_, static_cast<std::uint32_t>(collider->GetGameObject().GetLayer()),
                            collider->PlacedShape()});
    }
    world_.StepSwapping(proxies_, layers_);
    ForgetCollidersOfLastStep();
    began_.assign(world_.Began().begin(), world_.Began().end());
    ended_.assign(world_.Ended().begin(), world_.Ended().end());
    UpdateTouching();
    // Colliders that leave during the reports end their pairs at the next step.
    leftBeforeStep_.clear();
    leftBeforeStep_.swap(leftSinceStep_);
    MarkLeftOfPreviousStep();
    for (const PairEvent& event : ended_) Dispatch(event, false);
    for (const PairEvent& event : began_) Dispatch(event, true);
    for (const std::uint32_t id : leftBeforeStep_) byId_.erase(id);
}

// Both event lists are sorted by (a, b) like the pairs, so one pass merges them.
void PhysicsWorld::UpdateTouching() {
    touchingScratch_.clear();
    auto began = began_.begin();
    auto ended = ended_.begin();
    for (const std::uint64_t key : touching_) {
        for (; began != began_.end() && KeyOf(*began) < key; ++began) touchingScratch_.push_back(KeyOf(*began));
        if (ended != ended_.end() && KeyOf(*ended) == key) {
            ++ended;
        } else {
            touchingScratch_.push_back(key);
        }
    }
    for (; began != began_.end(); ++began) touchingScratch_.push_back(KeyOf(*began));
    touching_.swap(touchingScratch_);
}

// After the step proxies_ holds the step before's, in registration order and so by ascending
// id, which finds each collider that left since then among them.
void PhysicsWorld::MarkLeftOfPreviousStep() {
    previousLeft_.assign(previousStepped_.size(), 0);
    for (const std::uint32_t id : leftBeforeStep_) {
        const auto proxy = std::lower_bound(proxies_.begin(), proxies_.end(), id,
                                            [](const ShapeProxy& placed, std::uint32_t wanted) { return placed.id < wanted; });
        if (proxy != proxies_.end() && proxy->id == id) previousLeft_[proxy - proxies_.begin()] = 1;
    }
}

// A collider is freed only after it has left, so each side that the step which saw the pair
// touch placed, and that has not left since, is alive and is what its id would find; one that
// left is asked for by its id.
Collider* PhysicsWorld::SideOf(std::uint32_t id, std::uint32_t index, bool began) const {
    if (!leftSinceStep_.empty()) return Find(id);
    if (began) return stepped_[index];
    return previousLeft_[index] != 0 ? Find(id) : previousStepped_[index];
}

void PhysicsWorld::Dispatch(const PairEvent& event, bool began) {
    Collider* a = SideOf(event.a, event.indexA, began);
    Collider* b = SideOf(event.b, event.indexB, began);
    if (!a || !b) return;  // a destroyed collider's survivors were told when it went
    // A collider used up by an earlier report takes no contact begun in this step,
    // and, as when it is destroyed, the dying side of an ending pair is told nothing.
    const bool aDying = a->IsBeingDestroyed();
    const bool bDying = b->IsBeingDestroyed();
    if (began && (aDying || bDying)) return;
    const Ref<Collider> refA(a);
    const Ref<Collider> refB(b);
    if (IsTriggerPair(*a, *b)) {
        if (!aDying)
            Report(refA, [&](Component& c) {
                if (refB) began ? c.OnTriggerEnter(*refB) : c.OnTriggerExit(*refB);
            });
        if (!refA || !refB || bDying) return;
        Report(refB, [&](Component& c) {
            if (refA) began ? c.OnTriggerEnter(*refA) : c.OnTriggerExit(*refA);
        });
        return;
    }
    if (!began) return;
    // The manifold's normal points from a to b.
    const Collision seenByA = Seen(*a, *b, event.manifold, -1.0f);
    const Collision seenByB = Seen(*b, *a, event.manifold, 1.0f);
    Report(refA, [&](Component& c) {
        if (refA && refB) c.OnCollisionEnter(seenByA);
    });
    if (!refA || !refB) return;
    Report(refB, [&](Component& c) {
        if (refA && refB) c.OnCollisionEnter(seenByB);
    });
}

// Colliders that the filter drops can fill any id buffer, so it grows until the
// answer is complete: which colliders are written then depends on their ids alone.
std::size_t PhysicsWorld::OverlapCircle(Vec2 center, float radius, const ContactFilter& filter,
                                        std::span<Collider*> results) const {
    if (results.empty()) return 0;
    const WorldCircle query{center, radius};
    if (queryIds_.empty()) queryIds_.resize(kInitialQueryCapacity);
    std::size_t found = world_.OverlapCircle(query, filter.layerMask, queryIds_);
    while (found == queryIds_.size()) {
        queryIds_.resize(queryIds_.size() * 2);
        found = world_.OverlapCircle(query, filter.layerMask, queryIds_);
    }
    std::size_t written = 0;
    for (std::size_t i = 0; i < found && written < results.size(); ++i) {
        Collider* collider = Find(queryIds_[i]);
        if (!collider || !filter.Admits(*collider)) continue;
        results[written++] = collider;
    }
    return written;
}

void PhysicsWorld::ForgetCollidersOfLastStep() {
    for (MaskedColliders& list : collidersOfLastStep_) list.current = false;
}

// The step placed its colliders in registration order, which is id order. A collider is
// freed only after it has left, so while none has left since the step each one the step
// placed is alive and is what its id would find; after a leave the ids are asked.
PhysicsWorld::MaskedColliders& PhysicsWorld::ListOfLastStep(std::uint32_t layerMask) const {
    auto list = std::find_if(collidersOfLastStep_.begin(), collidersOfLastStep_.end(),
                             [&](const MaskedColliders& masked) { return masked.layerMask == layerMask; });
    if (list == collidersOfLastStep_.end()) {
        list = collidersOfLastStep_.insert(list, MaskedColliders{});
        list->layerMask = layerMask;
    }
    if (list->current) return *list;
    list->colliders.clear();
    const std::span<const ShapeProxy> proxies = world_.Proxies();
    const bool noneLeft = leftSinceStep_.empty();
    for (std::size_t i = 0; i < proxies.size(); ++i) {
        const ShapeProxy& proxy = proxies[i];
        if ((layerMask >> proxy.layer & 1u) == 0) continue;
        if (Collider* collider = noneLeft ? stepped_[i] : Find(proxy.id))
            list->colliders.push_back({collider, &collider->GetTransform(), proxy.shape, AabbOf(proxy.shape)});
    }
    list->arranged = false;
    list->current = true;
    return *list;
}

// Every collider of the list belongs to the running scene, where the world's colliders live.
const PhysicsWorld::MaskedColliders& PhysicsWorld::ListArranged(std::uint32_t layerMask) const {
    MaskedColliders& list = ListOfLastStep(layerMask);
    const Scene* scene = list.colliders.empty() ? nullptr : &list.colliders.front().transform->GetGameObject().GetScene();
    const std::uint64_t moves = scene ? scene->WatchedMoves() : 0;
    if (list.arranged && list.arrangedAt == moves) return list;
    list.nearby.Arrange(list.colliders);
    list.arranged = true;
    list.arrangedAt = moves;
    return list;
}

}  // namespace engine
