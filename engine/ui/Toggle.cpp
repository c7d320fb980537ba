/*
 * Keeps a toggle's state, its check mark and its group in step. Set asks the group whether
 * switching off is allowed, stores the state, shows it, switches the others off and raises the
 * event last. Enabling, disabling and changing group update the membership.
 */
#include "engine/ui/Toggle.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::Set(bool on, bool notify) {
    ToggleGroup* group = WorkingGroup();
    // A refused switch-off becomes a request for on, which the next line drops as no change.
    if (!on && group && !group->AllowsSwitchOff() && !group->AnyOtherOn(*this)) on = true;
    if (on == isOn_) return;
    // Stored before the others are switched off: each of them asks the group whether another
    // toggle is on, and would refuse if this one still read as off.
    isOn_ = on;
    ShowCheckmark();
    if (on && group) group->SwitchOffAllBut(*this);
    if (notify) onValueChanged.Raise(on);
}

ToggleGroup* Toggle::WorkingGroup() const {
    ToggleGroup* group = group_.Get();
    return group && group->IsActiveAndEnabled() && IsActiveAndEnabled() ? group : nullptr;
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get()) old->Leave(*this);
    group_.Reset(group);
    // An inactive toggle joins later, from OnEnable.
    if (IsActiveAndEnabled()) JoinGroup();
}

void Toggle::SetCheckmark(Graphic* checkmark) {
    checkmark_.Reset(checkmark);
    ShowCheckmark();
}

void Toggle::OnEnable() {
    ShowCheckmark();
    JoinGroup();
}

// Joining while on counts as being switched on.
void Toggle::JoinGroup() {
    ToggleGroup* group = group_.Get();
    if (!group) return;
    group->Join(*this);
    // A disabled group still records the member but switches nothing off.
    if (isOn_ && WorkingGroup()) group->SwitchOffAllBut(*this);
}

void Toggle::OnDisable() {
    if (ToggleGroup* group = group_.Get()) group->Leave(*this);
}

void Toggle::ShowCheckmark() const {
    if (Graphic* checkmark = checkmark_.Get()) checkmark->SetEnabled(isOn_);
}

void Toggle::Reflect(TypeBuilder<Toggle>& type) {
    type.Name("Toggle")
        .Base<Selectable>()
        .Field("isOn", &Toggle::isOn_)
        .Field("group", &Toggle::group_)
        .Field("checkmark", &Toggle::checkmark_)
        .Operation("SetIsOn", &Toggle::SetIsOn);
}

}  // namespace engine
