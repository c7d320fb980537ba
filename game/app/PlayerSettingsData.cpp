/*
 * Tracks which tips were shown, derives the volume to play from the stored settings, and registers
 * the members under their file names.
 */
#include "game/app/PlayerSettingsData.h"

#include "engine/reflect/TypeRegistry.h"

#include <algorithm>

namespace game {

bool PlayerSettingsData::HasSeenTip(std::string_view tip) const {
    return std::find(tipsSeen.begin(), tipsSeen.end(), tip) != tipsSeen.end();
}

bool PlayerSettingsData::MarkTipSeen(std::string_view tip) {
    // This check keeps each name in the list once, however often a tip is marked.
    if (HasSeenTip(tip)) return false;
    tipsSeen.emplace_back(tip);
    return true;
}

float PlayerSettingsData::AudibleVolume() const { return muted ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

void PlayerSettingsData::Reflect(engine::TypeBuilder<PlayerSettingsData>& type) {
    type.Name("PlayerSettingsData")
        .Field("volume", &PlayerSettingsData::volume)
        .Field("muted", &PlayerSettingsData::muted)
        .Field("vibration", &PlayerSettingsData::vibration)
        .Field("reducedMotion", &PlayerSettingsData::reducedMotion)
        .Field("showTips", &PlayerSettingsData::showTips)
        .Field("tipsSeen", &PlayerSettingsData::tipsSeen);
}

}  // namespace game
