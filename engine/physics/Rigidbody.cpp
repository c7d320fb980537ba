/*
 * Gives the component its reflected name and registers no fields.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/reflect/TypeRegistry.h"

namespace engine {

void Rigidbody::Reflect(TypeBuilder<Rigidbody>& type) { type.Name("Rigidbody"); }

}  // namespace engine
