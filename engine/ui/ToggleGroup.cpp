/*
 * Holds the list that toggles enter and leave by themselves, and answers their questions about one
 * another. It stores no on state of its own but reads it from the members each time. The queries
 * and SwitchOffAllBut work on the copy that Members returns, which leaves out empty references.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

bool ToggleGroup::AnyTogglesOn() const {
    const auto members = Members();
    return std::any_of(members.begin(), members.end(), [](const Toggle* toggle) { return toggle->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::Members() const {
    std::vector<Toggle*> members;
    for (const Ref<Toggle>& member : members_) {
        if (member) members.push_back(member.Get());
    }
    return members;
}

void ToggleGroup::Join(Toggle& toggle) {
    // A toggle may join again while already listed, for example when enabled after SetGroup; it
    // keeps its one entry and its place.
    if (std::find(members_.begin(), members_.end(), &toggle) != members_.end()) return;
    members_.emplace_back(toggle);
}

void ToggleGroup::Leave(const Toggle& toggle) {
    // Empty references are swept out along with the leaving toggle, and the rest keep their order.
    members_.erase(std::remove_if(members_.begin(), members_.end(),
                                  [&](const Ref<Toggle>& member) { return !member || member.Get() == &toggle; }),
                   members_.end());
}

bool ToggleGroup::AnyOtherOn(const Toggle& toggle) const {
    const auto members = Members();
    return std::any_of(members.begin(), members.end(),
                       [&](const Toggle* other) { return other != &toggle && other->IsOn(); });
}

// Switched-off toggles report the change; their handlers may switch toggles of
// this group in turn, so the members are taken before any of them runs.
void ToggleGroup::SwitchOffAllBut(const Toggle& keep) {
    // The toggle to keep must already be on, or a group that forbids switching off would refuse
    // the last one. Members that are already off raise nothing.
    for (Toggle* member : Members()) {
        if (member != &keep) member->SetIsOn(false);
    }
}

void ToggleGroup::Reflect(TypeBuilder<ToggleGroup>& type) {
    type.Name("ToggleGroup").Base<Behaviour>().Field("allowSwitchOff", &ToggleGroup::allowSwitchOff_);
}

}  // namespace engine
