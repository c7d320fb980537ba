#pragma once

#include "game/app/PlayerSaveData.h"
#include "game/app/SaveFileSOJson.h"

namespace game {

// The player's one save file (see PlayerSaveData), reached through the game instance.
class PlayerSave final : public SaveFileSOJson<PlayerSaveData> {
public:
    static void Reflect(engine::TypeBuilder<PlayerSave>& type);
};

}  // namespace game
