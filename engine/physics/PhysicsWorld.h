#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/CollisionWorld.h"
#include "engine/physics/ContactFilter.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/ShapeProxy.h"

#include <span>
#include <unordered_map>
#include <vector>

namespace engine {

class Collider;
struct ProjectSettings;

// The colliders of the running scene and their contacts. After every fixed step
// it places all enabled colliders, finds which pairs began and ended touching,
// and only then reports them, so a handler may destroy anything.
class PhysicsWorld {
public:
    void ApplyLayers(const ProjectSettings& settings);
    const LayerMatrix& Layers() const { return layers_; }

    void Register(Collider& collider);
    void Unregister(Collider& collider);

    void Step();

    // Colliders of the last step touching the circle, in a stable order; writes at
    // most results.size() and returns how many it wrote. Allocates nothing.
    std::size_t OverlapCircle(Vec2 center, float radius, const ContactFilter& filter, std::span<Collider*> results) const;

private:
    Collider* Find(std::uint32_t id) const;
    Collider* FindRetiring(std::uint32_t id) const;
    void Dispatch(const PairEvent& event, bool began);
    void ForgetUnregistered();

    LayerMatrix layers_;
    CollisionWorld world_;
    std::uint32_t nextId_ = 1;
    std::vector<Collider*> active_;  // registration order; a collider leaves in its disable step
    // Every id a report may still name: the active ones and those that left since
    // the last step (their pairs end in the next one).
    std::unordered_map<std::uint32_t, Ref<Collider>> byId_;
    std::vector<std::uint32_t> leftSinceStep_;
    std::vector<Ref<Collider>> retiring_;  // left before this step; named by its end reports
    std::vector<ShapeProxy> proxies_;
    mutable std::vector<std::uint32_t> queryIds_;
    std::vector<PairEvent> began_;
    std::vector<PairEvent> ended_;
};

}  // namespace engine
