#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {

class Toggle;

// Keeps at most one of its toggles on: switching one on switches the others off.
// Unless switching off is allowed, the toggle that is on cannot be switched off
// directly, only by switching another one on. Toggles belong to the group while
// they are active and enabled, and one that joins while on counts as switched on;
// a disabled group holds nothing together.
class ToggleGroup final : public Behaviour {
public:
    bool AllowsSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }

    bool AnyTogglesOn() const;
    // In the order they joined.
    std::vector<Toggle*> Members() const;

    static void Reflect(TypeBuilder<ToggleGroup>& type);

private:
    friend class Toggle;
    void Join(Toggle& toggle);
    void Leave(const Toggle& toggle);
    bool AnyOtherOn(const Toggle& toggle) const;
    void SwitchOffAllBut(const Toggle& keep);

    std::vector<Ref<Toggle>> members_;
    bool allowSwitchOff_ = false;
};

}  // namespace engine
