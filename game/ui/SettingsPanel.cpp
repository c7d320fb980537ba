/*
 * Ties the settings widgets to the game instance's live settings in both directions. OnCreate
 * subscribes to the widgets, whose handlers write straight into the settings; OnEnable copies the
 * settings back into the widgets. A switch saves at once, while the slider only sets
 * volumeChanged_, which OnDisable turns into one save.
 */
#include "game/ui/SettingsPanel.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/app/GameInstance.h"
#include "game/app/PlayerSettingsData.h"

namespace game {

namespace {

// Gives null until the game instance has started; the callers then leave both settings and widgets
// alone.
PlayerSettingsData* LiveSettings(engine::Engine& engine) {
    GameInstance* gameInstance = GameInstance::IfStarted(engine);
    return gameInstance ? &gameInstance->Settings() : nullptr;
}

void ShowToggle(engine::Toggle* toggle, bool on) {
    if (toggle) toggle->SetIsOnWithoutNotify(on);
}

}  // namespace

void SettingsPanel::OnCreate() {
    const engine::Ref<SettingsPanel> self(this);
    if (volume) {
        // The handler looks the settings up at each change and keeps no pointer to them, and the
        // Ref guards against a panel that is gone.
        volume->onValueChanged.Subscribe([self](float value) {
            PlayerSettingsData* settings = self ? LiveSettings(self->GetEngine()) : nullptr;
            if (!settings) return;
            settings->volume = value;
            self->volumeChanged_ = true;
        });
    }
    ListenToToggle(mute.Get(), &PlayerSettingsData::muted);
    ListenToToggle(vibration.Get(), &PlayerSettingsData::vibration);
    ListenToToggle(reducedMotion.Get(), &PlayerSettingsData::reducedMotion);
    ListenToToggle(showTips.Get(), &PlayerSettingsData::showTips);
}

// The member pointer lets one handler serve each switch: for mute it carries
// &PlayerSettingsData::muted, and the new state goes into that field.
void SettingsPanel::ListenToToggle(engine::Toggle* toggle, bool PlayerSettingsData::*member) {
    if (!toggle) return;
    const engine::Ref<SettingsPanel> self(this);
    toggle->onValueChanged.Subscribe([self, member](bool on) {
        PlayerSettingsData* settings = self ? LiveSettings(self->GetEngine()) : nullptr;
        if (!settings) return;
        settings->*member = on;
        self->Save();
    });
}

void SettingsPanel::OnEnable() { ShowSettings(); }

void SettingsPanel::OnDisable() {
    if (volumeChanged_) Save();
}

// The vibration switch is left out where the device cannot vibrate.
void SettingsPanel::ShowSettings() {
    const PlayerSettingsData* settings = LiveSettings(GetEngine());
    if (!settings) return;
    // Filling the widgets must not notify, or merely opening the panel would run the change
    // handlers and save the settings again.
    if (volume) volume->SetValueWithoutNotify(settings->volume);
    ShowToggle(mute.Get(), settings->muted);
    ShowToggle(vibration.Get(), settings->vibration);
    ShowToggle(reducedMotion.Get(), settings->reducedMotion);
    ShowToggle(showTips.Get(), settings->showTips);
    // Only the switch's own object is hidden; the stored vibration setting keeps its value.
    if (vibration) vibration->GetGameObject().SetActive(GetEngine().Services().Vibration().Available());
}

void SettingsPanel::Save() {
    // A save covers the volume too, so a switch flipped after dragging the slider clears the flag
    // and closing the panel does not save a second time.
    volumeChanged_ = false;
    if (GameInstance* gameInstance = GameInstance::IfStarted(GetEngine())) gameInstance->SaveSettings();
}

void SettingsPanel::Reflect(engine::TypeBuilder<SettingsPanel>& type) {
    type.Name("SettingsPanel")
        .Base<engine::Behaviour>()
        .Field("volume", &SettingsPanel::volume)
        .Field("mute", &SettingsPanel::mute)
        .Field("vibration", &SettingsPanel::vibration)
        .Field("reducedMotion", &SettingsPanel::reducedMotion)
        .Field("showTips", &SettingsPanel::showTips);
}

}  // namespace game
