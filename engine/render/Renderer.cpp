/*
 * Reflects the sorting order on the base, so ParticleEmitter need not list it.
 */
#include "engine/render/Renderer.h"

#include "engine/reflect/TypeRegistry.h"

namespace engine {

void Renderer::Reflect(TypeBuilder<Renderer>& type) {
    type.Name("Renderer").Base<Behaviour>().Field("sortingOrder", &Renderer::sortingOrder_);
}

}  // namespace engine
