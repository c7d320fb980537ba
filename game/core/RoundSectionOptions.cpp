/*
 * Registers the round limit and the list of section templates with the reflection system; choosing
 * a section is not done here.
 */
#include "game/core/RoundSectionOptions.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/core/Section.h"

namespace game {

void RoundSectionOptions::Reflect(engine::TypeBuilder<RoundSectionOptions>& type) {
    type.Name("RoundSectionOptions")
        .Field("maxRoundNumber", &RoundSectionOptions::maxRoundNumber)
        .Field("sectionPrefabs", &RoundSectionOptions::sectionPrefabs);
}

}  // namespace game
