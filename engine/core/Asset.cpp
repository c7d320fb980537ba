/*
 * Registers the asset base by name alone, exposing no fields.
 */
#include "engine/core/Asset.h"

#include "engine/reflect/TypeRegistry.h"

namespace engine {

void Asset::Reflect(TypeBuilder<Asset>& type) { type.Name("Asset"); }

}  // namespace engine
