/*
 * Inactive or disabled colliders are refused regardless of flags; triggers need useTriggers.
 */
#include "engine/physics/ContactFilter.h"

#include "engine/physics/Collider.h"

namespace engine {

bool ContactFilter::Admits(const Collider& collider) const {
    return collider.IsActiveAndEnabled() && (useTriggers || !collider.IsTrigger());
}

}  // namespace engine
