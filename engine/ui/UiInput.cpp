#include "engine/ui/UiInput.h"

#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/services/PlatformServices.h"
#include "engine/ui/AdCountdownOverlay.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiLayout.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace engine {

namespace {

bool IsPointerTarget(const GameObject& object) {
    const auto graphics = object.GetComponents<Graphic>();
    const auto selectables = object.GetComponents<Selectable>();
    return std::any_of(graphics.begin(), graphics.end(),
                       [](const Graphic* graphic) { return graphic->IsEnabled() && graphic->IsPointerTarget(); }) ||
           std::any_of(selectables.begin(), selectables.end(),
                       [](const Selectable* selectable) { return selectable->IsEnabled(); });
}

}  // namespace

bool UiInput::Press(const Scene& scene, Vec2 screenPoint) {
    InputSystemOf(scene.GetCore()).ReportInterfaceEvent(DeviceEvent::Kind::PressInterface, screenPoint);
    pressed_.Reset();
    skipPressed_ = false;
    if (const auto overlay = AdCountdownOverlay::PlayingOnMainCamera(scene)) {
        skipPressed_ = overlay->SkipButtonContains(screenPoint);
        return true;
    }
    const GameObject* target = TopmostTargetAt(scene, screenPoint);
    if (!target) return false;
    Selectable* selectable = SelectableFor(*target);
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
    if (std::exchange(skipPressed_, false)) {
        const auto overlay = AdCountdownOverlay::PlayingOnMainCamera(scene);
        if (overlay && overlay->SkipButtonContains(screenPoint)) PlatformServicesOf(scene.GetCore()).Ads().Skip();
        return;
    }
    Selectable* pressed = pressed_.Get();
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
    const auto canvases = CanvasesInDrawOrder(scene);
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        const auto placements = LayOutCanvas(**canvas);
        for (auto placement = placements.rbegin(); placement != placements.rend(); ++placement) {
            if (placement->frame.rect.Contains(screenPoint) && IsPointerTarget(*placement->object))
                return placement->object;
        }
    }
    return nullptr;
}

Selectable* UiInput::SelectableFor(const GameObject& target) {
    for (const Transform* node = &target.GetTransform(); node; node = node->Parent()) {
        for (Selectable* selectable : node->GetGameObject().GetComponents<Selectable>()) {
            if (selectable->IsActiveAndEnabled()) return selectable;
        }
    }
    return nullptr;
}

}  // namespace engine
