#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

// How the player wants the game to feel, kept in a file of its own beside the save, so that the
// save's record stays what it was. The members are the settings file's, in its order.
struct PlayerSettingsData {
    float volume = 0.8f;  // 0 to 1, of every sound
    bool muted = false;
    bool vibration = true;  // where the device can vibrate
    bool reducedMotion = false;  // no camera shake
    bool showTips = true;
    std::vector<std::string> tipsSeen;  // names of the tips already shown, in the order shown

    bool HasSeenTip(std::string_view tip) const;
    // Remembers the tip; false when it was already seen.
    bool MarkTipSeen(std::string_view tip);
    // The volume the player hears: 0 when muted, else the volume kept within 0 and 1.
    float AudibleVolume() const;

    static void Reflect(engine::TypeBuilder<PlayerSettingsData>& type);
};

}  // namespace game
