#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

#include <optional>

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

// A boss: a scene object whose child BossElements take the hits. The design
// deriving from it decides which deaths end the fight and then calls Die. It
// stops the world's scrolling when its fight begins, at its first frame, so level
// data activates it only once the ship has reached it.
class Boss : public engine::Behaviour {
public:
    // Where the boss moves, taken relative to the camera's current position.
    engine::Bounds movementBounds;

    // Ends the fight: the world scrolls again, the boss and every element still
    // alive are deactivated, and the player's stats count a destroyed boss.
    virtual void Die();

    static void Reflect(engine::TypeBuilder<Boss>& type);

protected:
    static void StopWorldScrolling();
    // A point given in the camera's local coordinates, in the world; none outside a run.
    static std::optional<engine::Vec3> CameraPoint(engine::Vec2 localPoint);
    // movementBounds around the camera's current position; none outside a run.
    std::optional<engine::Bounds> MovementBox() const;
    // Moves the boss toward `target` in the plane, keeping its depth, by at most
    // `maxDistance`; true once it is within reach of the target.
    bool MoveToward(engine::Vec3 target, float maxDistance);
    float FrameTime() const;
};

}  // namespace game
