#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Slider;
class Toggle;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

struct PlayerSettingsData;

// The player's settings as widgets, on the pause panel and on the menu: the volume, mute,
// vibration (shown only where the device can vibrate), reduced motion and tips. The
// widgets show the settings whenever the panel opens; a change reaches the game at once, and
// the settings file is written at each switch and, for the volume, when the panel closes, so
// dragging the slider does not write the file on every step.
class SettingsPanel final : public engine::Behaviour {
public:
    engine::Ref<engine::Slider> volume;
    engine::Ref<engine::Toggle> mute;
    engine::Ref<engine::Toggle> vibration;
    engine::Ref<engine::Toggle> reducedMotion;
    engine::Ref<engine::Toggle> showTips;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(engine::TypeBuilder<SettingsPanel>& type);

private:
    void ShowSettings();
    void ListenToToggle(engine::Toggle* toggle, bool PlayerSettingsData::*member);
    void Save();

    bool volumeChanged_ = false;
};

}  // namespace game
