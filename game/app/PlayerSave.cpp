/*
 * Registers the player's save type on top of the JSON save file, adding no fields.
 */
#include "game/app/PlayerSave.h"

namespace game {

void PlayerSave::Reflect(engine::TypeBuilder<PlayerSave>& type) {
    type.Name("PlayerSave").Base<SaveFileSOJson<PlayerSaveData>>().Catalogue("Velmora/SaveFile/PlayerSave");
}

}  // namespace game
