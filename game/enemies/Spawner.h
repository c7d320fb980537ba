#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// Something the level places in a section and starts once it is reached: it
// waits, then creates its objects at random points of a rectangle around itself.
class Spawner : public engine::Behaviour {
public:
    // Each call starts one more spawning routine.
    virtual void StartSpawn() = 0;

    static void Reflect(engine::TypeBuilder<Spawner>& type);

protected:
    // A point of the rectangle of half-size `rangeExtent` around the origin, x drawn first.
    engine::Vec3 RandomPointInRange(engine::Vec2 rangeExtent) const;
};

}  // namespace game
