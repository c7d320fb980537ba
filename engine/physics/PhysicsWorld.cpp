#include "engine/physics/PhysicsWorld.h"

#include "engine/content/ProjectSettings.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>

namespace engine {

namespace {

// Sends one side's report to the components of the collider's object and, when
// the collider belongs to a body on another object, to that object's too.
template <class Send>
void Report(Collider& receiver, Send send) {
    const Ref<GameObject> object(receiver.GetGameObject());
    auto sendToObject = [&](GameObject& target) {
        std::vector<Ref<Component>> recipients;
        for (const auto& component : target.Components()) recipients.emplace_back(component.get());
        for (const auto& recipient : recipients) {
            if (recipient && recipient->GetGameObject().IsActiveInHierarchy()) send(*recipient);
        }
    };
    sendToObject(*object);
    Rigidbody* body = receiver.AttachedRigidbody();
    if (body && &body->GetGameObject() != object.Get()) sendToObject(body->GetGameObject());
}

Collision Seen(Collider& receiver, Collider& other, const ContactManifold& manifold, float normalSign) {
    Collision collision;
    collision.collider = &other;
    collision.otherCollider = &receiver;
    collision.normal = manifold.normal * normalSign;
    collision.contactCount = manifold.pointCount;
    for (int i = 0; i < manifold.pointCount && i < 2; ++i) collision.contacts[i] = {manifold.points[i], collision.normal};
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
    if (collider.physicsId_ == 0) collider.physicsId_ = nextId_++;
    active_.push_back(&collider);
    byId_[collider.physicsId_] = Ref<Collider>(collider);
    leftSinceStep_.erase(std::remove(leftSinceStep_.begin(), leftSinceStep_.end(), collider.physicsId_), leftSinceStep_.end());
}

void PhysicsWorld::Unregister(Collider& collider) {
    active_.erase(std::remove(active_.begin(), active_.end(), &collider), active_.end());
    leftSinceStep_.push_back(collider.physicsId_);
}

Collider* PhysicsWorld::Find(std::uint32_t id) const {
    const auto found = byId_.find(id);
    return found == byId_.end() ? nullptr : found->second.Get();
}

void PhysicsWorld::Step() {
    proxies_.clear();
    for (const Collider* collider : active_) {
        proxies_.push_back({collider->physicsId_, static_cast<std::uint32_t>(collider->GetGameObject().GetLayer()),
                            collider->PlacedShape()});
    }
    world_.Step(proxies_, layers_);
    began_.assign(world_.Began().begin(), world_.Began().end());
    ended_.assign(world_.Ended().begin(), world_.Ended().end());
    ForgetUnregistered();
    for (const PairEvent& event : ended_) Dispatch(event, false);
    for (const PairEvent& event : began_) Dispatch(event, true);
}

// Ids that left before this step have had their pairs ended by it; reports of
// those ends still need them, so they are dropped after the reports' lookup.
void PhysicsWorld::ForgetUnregistered() {
    std::vector<Ref<Collider>> keepAlive;
    for (const std::uint32_t id : leftSinceStep_) {
        const auto found = byId_.find(id);
        if (found == byId_.end()) continue;
        keepAlive.push_back(found->second);
        byId_.erase(found);
    }
    leftSinceStep_.clear();
    retiring_.swap(keepAlive);
}

void PhysicsWorld::Dispatch(const PairEvent& event, bool began) {
    Collider* a = Find(event.a);
    Collider* b = Find(event.b);
    if (!a) a = FindRetiring(event.a);
    if (!b) b = FindRetiring(event.b);
    if (!a || !b) return;  // a destroyed collider has nobody left to tell
    const Ref<Collider> refA(a);
    const Ref<Collider> refB(b);
    if (a->IsTrigger() || b->IsTrigger()) {
        Report(*a, [&](Component& c) { if (refB) began ? c.OnTriggerEnter(*refB) : c.OnTriggerExit(*refB); });
        if (!refA || !refB) return;
        Report(*b, [&](Component& c) { if (refA) began ? c.OnTriggerEnter(*refA) : c.OnTriggerExit(*refA); });
        return;
    }
    if (!began) return;
    // The manifold's normal points from a to b.
    const Collision seenByA = Seen(*a, *b, event.manifold, -1.0f);
    const Collision seenByB = Seen(*b, *a, event.manifold, 1.0f);
    Report(*a, [&](Component& c) { if (refA && refB) c.OnCollisionEnter(seenByA); });
    if (!refA || !refB) return;
    Report(*b, [&](Component& c) { if (refA && refB) c.OnCollisionEnter(seenByB); });
}

Collider* PhysicsWorld::FindRetiring(std::uint32_t id) const {
    for (const auto& collider : retiring_) {
        if (collider && collider->physicsId_ == id) return collider.Get();
    }
    return nullptr;
}

std::size_t PhysicsWorld::OverlapCircle(Vec2 center, float radius, const ContactFilter& filter,
                                        std::span<Collider*> results) const {
    const std::size_t capacity = std::max<std::size_t>(64, results.size() * 4);
    if (queryIds_.size() < capacity) queryIds_.resize(capacity);
    const std::size_t found = world_.OverlapCircle(WorldCircle{center, radius}, filter.layerMask, queryIds_);
    std::size_t written = 0;
    for (std::size_t i = 0; i < found && written < results.size(); ++i) {
        Collider* collider = Find(queryIds_[i]);
        if (!collider || !collider->IsActiveAndEnabled() || (!filter.useTriggers && collider->IsTrigger())) continue;
        results[written++] = collider;
    }
    return written;
}

}  // namespace engine
