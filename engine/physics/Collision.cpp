/*
 * Reaches the other side's object through `collider`, which must be set.
 */
#include "engine/physics/Collision.h"

#include "engine/physics/Collider.h"

namespace engine {

GameObject& Collision::GetGameObject() const { return collider->GetGameObject(); }

}  // namespace engine
