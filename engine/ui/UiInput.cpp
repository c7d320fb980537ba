/*
 * Carries one press through its drags to its release. Press remembers either the selectable it
 * landed on or that it landed on an advertisement's skip button; Drag and Release act on that
 * memory, not on what now lies under the pointer. Release clears it and clicks only when it ends
 * where the press began.
 */
#include "engine/ui/UiInput.h"

#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/services/PlatformServices.h"
#include "engine/ui/AdCountdownOverlay.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSnapshot.h"

#include <optional>
#include <utility>

namespace engine {

bool UiInput::Press(const Scene& scene, Vec2 screenPoint) {
    InputSystemOf(scene.GetCore()).ReportInterfaceEvent(DeviceEvent::Kind::PressInterface, screenPoint);
    // Forgets an earlier press that never got its release, so it cannot click later.
    pressed_.Reset();
    skipPressed_ = false;
    if (const auto overlay = AdCountdownOverlay::PlayingOnMainCamera(scene)) {
        skipPressed_ = overlay->SkipButtonContains(screenPoint);
        // While an advertisement plays every press is taken, on the skip button or not, so none
        // reaches the interface beneath.
        return true;
    }
    const GameObject* target = TopmostTargetAt(scene, screenPoint);
    if (!target) return false;
    Selectable* selectable = SelectableFor(*target);
    // A target with no selectable, or one that refuses the pointer, still takes the press.
    if (selectable && selectable->AcceptsPointer()) {
        pressed_.Reset(selectable);
        selectable->OnPointerDown(screenPoint);
    }
    return true;
}

// A drag with nothing pressed changes nothing, so only one that reaches a selectable is reported.
void UiInput::Drag(Vec2 screenPoint) {
    Selectable* pressed = pressed_.Get();
    if (!pressed || !pressed->AcceptsPointer()) return;
    InputSystemOf(pressed->GetCore()).ReportInterfaceEvent(DeviceEvent::Kind::DragInterface, screenPoint);
    pressed->OnPointerDrag(screenPoint);
}

void UiInput::Release(const Scene& scene, Vec2 screenPoint) {
    InputSystemOf(scene.GetCore()).ReportInterfaceEvent(DeviceEvent::Kind::ReleaseInterface, screenPoint);
    // A press that began on the skip button ends here even if the advertisement has finished
    // meanwhile, so it never clicks what was underneath.
    if (std::exchange(skipPressed_, false)) {
        const auto overlay = AdCountdownOverlay::PlayingOnMainCamera(scene);
        if (overlay && overlay->SkipButtonContains(screenPoint)) PlatformServicesOf(scene.GetCore()).Ads().Skip();
        return;
    }
    Selectable* pressed = pressed_.Get();
    // Cleared before the click, so a press made from within its handler is not wiped afterwards.
    pressed_.Reset();
    if (!pressed || !pressed->AcceptsPointer()) return;
    const GameObject* target = TopmostTargetAt(scene, screenPoint);
    if (target && SelectableFor(*target) == pressed) pressed->OnPointerClick();
}

bool UiInput::Click(const Scene& scene, Vec2 screenPoint) {
    const bool landed = Press(scene, screenPoint);
    Release(scene, screenPoint);
    return landed;
}

GameObject* UiInput::TopmostTargetAt(const Scene& scene, Vec2 screenPoint) {
    return UiSnapshot(scene).TopmostTargetAt(screenPoint);
}

Selectable* UiInput::SelectableFor(const GameObject& target) {
    for (const Transform* node = &target.GetTransform(); node; node = node->Parent()) {
        for (Selectable* selectable : node->GetGameObject().GetComponents<Selectable>()) {
            // Disabled selectables are passed over in favour of a parent, but one that is merely
            // not interactable ends the search, so its parent does not get the press.
            if (selectable->IsActiveAndEnabled()) return selectable;
        }
    }
    return nullptr;
}

}  // namespace engine
