/*
 * Shared groundwork for boss fights: it switches the world's scrolling off and on, places points
 * and a movement box relative to the run's camera, and steps the boss across the plane. The world,
 * stats and camera are looked up on each call, so outside a run the camera helpers return nothing
 * and the others skip their effect.
 */
#include "game/bosses/Boss.h"

#include "engine/Engine.h"
#include "engine/camera/Camera.h"
#include "engine/math/MathUtil.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/core/GameWorld.h"
#include "game/core/RunLookup.h"
#include "game/player/PlayerStats.h"

namespace game {

namespace {

// How close counts as having arrived at an entry point.
constexpr float kArrivalDistance = 0.1f;

}  // namespace

void Boss::Die() {
    if (GameWorld* world = RunWorld()) world->SetIsMovingRoot(true);
    GetGameObject().SetActive(false);
    if (PlayerStats* stats = RunPlayerStats()) stats->OnBossDestroyed();
}

void Boss::StopWorldScrolling() {
    if (GameWorld* world = RunWorld()) world->SetIsMovingRoot(false);
}

std::optional<engine::Vec3> Boss::CameraPoint(engine::Vec2 localPoint) {
    const engine::Camera* camera = RunCamera();
    if (!camera) return std::nullopt;
    return camera->GetTransform().TransformPoint({localPoint.x, localPoint.y, 0});
}

std::optional<engine::Bounds> Boss::MovementBox() const {
    const engine::Camera* camera = RunCamera();
    if (!camera) return std::nullopt;
    // Only the camera's position is added, so its rotation and scale leave the box alone, whereas
    // CameraPoint goes through the whole transform.
    return engine::Bounds{camera->GetTransform().Position() + movementBounds.center, movementBounds.extents};
}

bool Boss::MoveToward(engine::Vec3 target, float maxDistance) {
    engine::Transform& transform = GetTransform();
    const engine::Vec3 current = transform.Position();
    // The target takes the boss's own z, so none of maxDistance is spent on depth.
    const engine::Vec3 moved = engine::MoveTowards(current, {target.x, target.y, current.z}, maxDistance);
    transform.SetPosition(moved);
    return engine::Distance(engine::Vec2{moved.x, moved.y}, engine::Vec2{target.x, target.y}) < kArrivalDistance;
}

float Boss::FrameTime() const { return static_cast<float>(GetEngine().GetTime().DeltaTime()); }

void Boss::Reflect(engine::TypeBuilder<Boss>& type) {
    type.Name("Boss")
        .Base<engine::Behaviour>()
        .Field("movementBounds", &Boss::movementBounds)
        .Operation("Die", &Boss::Die);
}

}  // namespace game
