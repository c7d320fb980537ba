#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

// An on/off switch; a click flips it. Its optional check mark graphic is enabled
// exactly while it is on.
class Toggle final : public Selectable {
public:
    // Raised with the new value after every change.
    Event<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    // Within a group the change may be refused (see ToggleGroup) or switch others off;
    // those report their own changes before this one does.
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    ToggleGroup* Group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);
    Graphic* Checkmark() const { return checkmark_.Get(); }
    void SetCheckmark(Graphic* checkmark);

    void OnPointerClick() override { SetIsOn(!isOn_); }
    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(TypeBuilder<Toggle>& type);

private:
    void Set(bool on, bool notify);
    // The group while both it and this toggle are active and enabled.
    ToggleGroup* WorkingGroup() const;
    void JoinGroup();
    void ShowCheckmark() const;

    bool isOn_ = true;
    Ref<ToggleGroup> group_;
    Ref<Graphic> checkmark_;
};

}  // namespace engine
