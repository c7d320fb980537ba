#include "game/autopilot/Autopilot.h"

#include "engine/Engine.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/InputAction.h"
#include "engine/services/IRewardedAds.h"
#include "engine/services/PlatformServices.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Toggle.h"
#include "game/autopilot/PanelChoice.h"
#include "game/autopilot/Surroundings.h"
#include "game/player/PlayerAirplane.h"
#include "game/player/PlayerController.h"
#include "game/ui/ShipSelectUI.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

namespace game {

using engine::Vec2;

namespace {

EHitType Opposite(EHitType colour) { return IsBlack(colour) ? EHitType::White : EHitType::Black; }

// World units around the ship where bullets and bodies matter.
constexpr float kDangerRadius = 2.2f;
constexpr float kColourRadius = 3.0f;
static_assert(kDangerRadius <= kColourRadius, "the survey leaves out sources beyond the colour radius");
// The ship's most movement per frame, in world units.
constexpr float kMaxStep = 0.18f;

}  // namespace

Autopilot::Autopilot(engine::Engine& engine, std::size_t ship) : engine_(engine), ship_(ship) {
    const auto firstBinding = [&](const char* action) {
        const engine::InputAction* found = engine.Input().Find(action);
        return found && !found->Bindings().empty() ? found->Bindings().front() : std::string();
    };
    const PlayerController defaults;
    dragControl_ = firstBinding(defaults.startMoveToAction.c_str());
    switchControl_ = firstBinding(defaults.changeWeaponAction.c_str());
}

void Autopilot::Step() {
    framesToNextPress_ = std::max(framesToNextPress_ - 1, 0);
    framesToNextSwitch_ = std::max(framesToNextSwitch_ - 1, 0);
    // Looked up once: nothing changes the scene unless a button is pressed, and then the step ends.
    // A ship whose component is switched off would fly nowhere, so only a live one counts.
    const auto* ship = engine_.GetScene().FirstLive<PlayerAirplane>();
    if (PressSomeButton(ship)) return;
    if (!ship) {
        HoldDrag(false);
        return;
    }
    const int score = ship->PlayerStats().Score();
    framesWithoutScore_ = score == lastScore_ ? framesWithoutScore_ + 1 : 0;
    lastScore_ = score;
    seen_.Resurvey(engine_.GetScene(), *ship, kColourRadius);
    SwitchColourIfWorthIt(*ship, seen_);
    Fly(*ship, seen_);
}

// A finger is lifted from the ship before it taps a panel.
// While an advertisement plays it is watched to the end: skipping gives no revive. The game
// answers a closed advertisement in the frames after, so the next press waits a moment.
bool Autopilot::PressSomeButton(const PlayerAirplane* ship) {
    const engine::Scene& scene = engine_.GetScene();
    if (engine_.Services().Ads().Countdown()) {
        HoldDrag(false);
        framesToNextPress_ = kFramesBetweenPresses;
        return true;
    }
    if (ChooseShip(scene)) return true;
    const auto chosen = PanelChoice::Choose(PanelChoice::PressableButtons(scene), ship);
    if (!chosen) return false;
    HoldDrag(false);
    if (framesToNextPress_ > 0) return true;
    if (std::string card = PanelChoice::CardTakenBy(*chosen->selectable); !card.empty())
        cardsTaken_.push_back(std::move(card));
    Press(scene, chosen->centre);
    return true;
}

// The menu comes with the scene it is part of, so the scene is searched for it only
// after a scene change or when the menu found is gone or put away.
const ShipSelectUI* Autopilot::ShipMenu(const engine::Scene& scene) {
    const ShipSelectUI* menu = shipMenu_.Get();
    const bool gone = menuFound_ && (!menu || !menu->GetGameObject().IsActiveInHierarchy() ||
                                     menu->GetGameObject().IsBeingDestroyed());
    if (gone || scene.GetName() != menuSearchedIn_) {
        shipMenu_.Reset(scene.FindObjectOfType<ShipSelectUI>());
        menuFound_ = shipMenu_ != nullptr;
        menuSearchedIn_ = scene.GetName();
    }
    return shipMenu_.Get();
}

bool Autopilot::ChooseShip(const engine::Scene& scene) {
    const ShipSelectUI* menu = ShipMenu(scene);
    if (!menu) return false;
    const engine::Toggle* toggle = ship_ < menu->toggles.size() ? menu->toggles[ship_].Get() : nullptr;
    if (toggle && toggle->IsOn()) return false;
    HoldDrag(false);
    if (shipRefused_ || framesToNextPress_ > 0) return true;
    const auto buttons = PanelChoice::PressableButtons(scene);
    const auto found = std::find_if(buttons.begin(), buttons.end(),
                                    [&](const PanelChoice::Button& button) { return button.selectable == toggle; });
    if (found == buttons.end()) {
        shipRefused_ = toggle == nullptr;
        return true;
    }
    Press(scene, found->centre);
    // The menu answers a locked ship by switching the first one back on.
    shipRefused_ = !toggle->IsOn();
    return true;
}

void Autopilot::Press(const engine::Scene& scene, Vec2 point) {
    framesToNextPress_ = kFramesBetweenPresses;
    engine_.Input().MovePointer(Vec2::Zero(), point);
    ui_.Click(scene, point);
}

// Below the nearest enemy, pushed away from whatever would hurt, inside the lower part of the view.
void Autopilot::Fly(const PlayerAirplane& ship, const Surroundings& seen) {
    const engine::Camera* camera = engine::Camera::Main(engine_.GetScene());
    const auto* controller = ship.GetGameObject().GetComponent<PlayerController>();
    if (!camera || !controller || controller->moveScale <= 0) return;
    const Vec2 position = seen.shipPosition;
    const engine::Vec3 viewCentre = camera->GetTransform().Position();
    const float halfHeight = std::abs(camera->OrthographicSize());

    Vec2 home{viewCentre.x, viewCentre.y - 0.55f * halfHeight};
    const Surroundings::Sighting* target = nullptr;
    for (const Surroundings::Sighting& enemy : seen.enemies) {
        if (enemy.position.y < position.y) continue;
        if (!target || std::abs(enemy.position.x - position.x) < std::abs(target->position.x - position.x))
            target = &enemy;
    }
    if (target) home.x = target->position.x;

    Vec2 wish = (home - position) * 0.2f;
    for (const Surroundings::Sighting& source : seen.sources) {
        if (!source.harmful) continue;
        const Vec2 away = position - source.position;
        const float distance = engine::Length(away);
        if (distance >= kDangerRadius || distance <= 1e-4f) continue;
        // What comes from above is on its way in; what has passed matters less.
        const float urgency = source.position.y >= position.y ? 1.0f : 0.4f;
        wish += away / distance * ((kDangerRadius - distance) / kDangerRadius * urgency * 0.6f);
    }
    const float length = engine::Length(wish);
    if (length > kMaxStep) wish = wish * (kMaxStep / length);
    if (length < 1e-4f) return;

    HoldDrag(true);
    const float unitsPerPixel = 2 * halfHeight / camera->ScreenSize().y;
    const Vec2 pixels = wish / (unitsPerPixel * controller->moveScale);
    const Vec2 finger = engine_.Input().PointerPosition();
    engine_.Input().MovePointer(pixels, finger + pixels);
}

// Take the colour of what is about to arrive (it is then absorbed), else the colour that hurts the nearest enemy.
void Autopilot::SwitchColourIfWorthIt(const PlayerAirplane& ship, const Surroundings& seen) {
    if (framesToNextSwitch_ > 0 || switchControl_.empty()) return;
    const Vec2 position = seen.shipPosition;
    std::array<float, 2> incoming{};  // white, black
    for (const Surroundings::Sighting& source : seen.sources) {
        const float distance = engine::Length(source.position - position);
        if (distance < kColourRadius) incoming[IsBlack(source.colour) ? 1 : 0] += 1 / (distance + 0.5f);
    }
    EHitType wanted = ship.HitType();
    // Shielded but harmless is no way to win: when the ship has scored nothing for a while,
    // hitting the nearest target beats absorbing its fire (a boss of one colour would
    // otherwise hold the ship in that colour for ever).
    const bool starved = framesWithoutScore_ >= kFramesBeforeHittingBack;
    if (!starved && incoming[0] + incoming[1] > 0) {
        wanted = incoming[1] > incoming[0] ? EHitType::Black : EHitType::White;
    } else {
        const Surroundings::Sighting* nearest = nullptr;
        for (const Surroundings::Sighting& enemy : seen.enemies) {
            if (!nearest || engine::Length(enemy.position - position) < engine::Length(nearest->position - position))
                nearest = &enemy;
        }
        if (nearest) wanted = Opposite(nearest->colour);
    }
    if (IsBlack(wanted) == IsBlack(ship.HitType())) return;
    framesToNextSwitch_ = kFramesBetweenSwitches;
    Tap(switchControl_);
}

void Autopilot::HoldDrag(bool held) {
    if (held == dragHeld_ || dragControl_.empty()) return;
    dragHeld_ = held;
    if (held) engine_.Input().PressControl(dragControl_);
    else engine_.Input().ReleaseControl(dragControl_);
}

void Autopilot::Tap(const std::string& control) {
    engine_.Input().PressControl(control);
    engine_.Input().ReleaseControl(control);
}

}  // namespace game
