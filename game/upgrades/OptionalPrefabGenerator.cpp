/*
 * Registers the generator kind on top of RandomPrefabGenerator's reflection, adding a catalogue
 * entry but no fields of its own.
 */
#include "game/upgrades/OptionalPrefabGenerator.h"

#include "engine/reflect/TypeRegistry.h"

namespace game {

void OptionalPrefabGenerator::Reflect(engine::TypeBuilder<OptionalPrefabGenerator>& type) {
    type.Name("OptionalPrefabGenerator")
        .Base<RandomPrefabGenerator>()
        .Catalogue("OrvUtils/RandomPrefabGeneration/OptionalPrefabGenerator");
}

}  // namespace game
