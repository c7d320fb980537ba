#pragma once

#include "game/app/PlayerSettingsData.h"
#include "game/app/SaveFileSOJson.h"

namespace game {

// The player's settings file (see PlayerSettingsData), reached through the game instance and
// written with the same crash-safe replace as the save.
class PlayerSettings final : public SaveFileSOJson<PlayerSettingsData> {
public:
    static void Reflect(engine::TypeBuilder<PlayerSettings>& type);
};

}  // namespace game
