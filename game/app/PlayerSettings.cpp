/*
 * Registers the settings asset type with its base and its catalogue path.
 */
#include "game/app/PlayerSettings.h"

namespace game {

void PlayerSettings::Reflect(engine::TypeBuilder<PlayerSettings>& type) {
    type.Name("PlayerSettings")
        .Base<SaveFileSOJson<PlayerSettingsData>>()
        .Catalogue("Velmora/SaveFile/PlayerSettings");
}

}  // namespace game
