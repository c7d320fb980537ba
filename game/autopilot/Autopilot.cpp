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
#include "game/autopilot/PilotProfile.h"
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
// A pilot within limits aims where this many frames of its wished movement take the ship, as a
// person aims at a place rather than steering frame by frame.
constexpr float kAimFrames = 6;

}  // namespace

Autopilot::Autopilot(engine::Engine& engine, std::size_t ship, const PilotProfile* profile)
    : engine_(engine), ship_(ship) {
    const auto firstBinding = [&](const char* action) {
        const engine::InputAction* found = engine.Input().Find(action);
        return found && !found->Bindings().empty() ? found->Bindings().front() : std::string();
    };
    const PlayerController defaults;
    dragControl_ = firstBinding(defaults.startMoveToAction.c_str());
    switchControl_ = firstBinding(defaults.changeWeaponAction.c_str());
    if (profile && profile->HasLimits()) limits_ = std::make_unique<PilotLimits>(*profile, engine.Settings().randomSeed);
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
    if (limits_) {
        FlyWithinLimits(*ship);
        return;
    }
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
    const auto chosen = PanelChoice::AnyKnownButtonUp(scene)
                            ? PanelChoice::Choose(PanelChoice::PressableButtons(scene), ship)
                            : std::nullopt;
    // A panel that has just come up is read before anything on it is pressed.
    if (chosen && !panelShown_ && limits_) framesToNextPress_ = std::max(framesToNextPress_, limits_->ReadFrames());
    panelShown_ = chosen.has_value();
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

std::optional<Autopilot::View> Autopilot::ViewFor(const PlayerAirplane& ship) const {
    const engine::Camera* camera = engine::Camera::Main(engine_.GetScene());
    const auto* controller = ship.GetGameObject().GetComponent<PlayerController>();
    if (!camera || !controller || controller->moveScale <= 0) return std::nullopt;
    const engine::Vec3 centre = camera->GetTransform().Position();
    const float halfHeight = std::abs(camera->OrthographicSize());
    const float unitsPerPixel = 2 * halfHeight / camera->ScreenSize().y;
    const float referenceHeight = engine_.Settings().referenceResolution.y;
    return View{{centre.x, centre.y},
                {std::abs(halfHeight * camera->Aspect()), halfHeight},
                unitsPerPixel * controller->moveScale,
                referenceHeight > 0 ? camera->ScreenSize().y / referenceHeight : 1};
}

// Below the nearest enemy, pushed away from whatever would hurt, inside the lower part of the view.
std::optional<Vec2> Autopilot::Wish(const View& view, const Surroundings& seen) const {
    const Vec2 position = seen.shipPosition;
    Vec2 home{view.centre.x, view.centre.y - 0.55f * view.halfSize.y};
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
    if (length < 1e-4f) return std::nullopt;
    return wish;
}

void Autopilot::Fly(const PlayerAirplane& ship, const Surroundings& seen) {
    const auto view = ViewFor(ship);
    if (!view) return;
    if (const auto wish = Wish(*view, seen)) Drag(*wish / view->unitsPerPixel);
}

void Autopilot::Drag(Vec2 pixels) {
    HoldDrag(true);
    const Vec2 finger = engine_.Input().PointerPosition();
    engine_.Input().MovePointer(pixels, finger + pixels);
}

// The colour of what is about to arrive (it is then absorbed), else the colour that hurts the nearest enemy.
EHitType Autopilot::WantedColour(const PlayerAirplane& ship, const Surroundings& seen) const {
    const Vec2 position = seen.shipPosition;
    std::array<float, 2> incoming{};  // white, black
    for (const Surroundings::Sighting& source : seen.sources) {
        const float distance = engine::Length(source.position - position);
        if (distance < kColourRadius) incoming[IsBlack(source.colour) ? 1 : 0] += 1 / (distance + 0.5f);
    }
    // Shielded but harmless is no way to win: when the ship has scored nothing for a while,
    // hitting the nearest target beats absorbing its fire (a boss of one colour would
    // otherwise hold the ship in that colour for ever).
    const bool starved = framesWithoutScore_ >= kFramesBeforeHittingBack;
    if (!starved && incoming[0] + incoming[1] > 0) return incoming[1] > incoming[0] ? EHitType::Black : EHitType::White;
    const Surroundings::Sighting* nearest = nullptr;
    float nearestDistance = 0;
    for (const Surroundings::Sighting& enemy : seen.enemies) {
        const float distance = engine::Length(enemy.position - position);
        if (nearest && !(distance < nearestDistance)) continue;
        nearest = &enemy;
        nearestDistance = distance;
    }
    return nearest ? Opposite(nearest->colour) : ship.HitType();
}

void Autopilot::SwitchColourIfWorthIt(const PlayerAirplane& ship, const Surroundings& seen) {
    if (framesToNextSwitch_ > 0 || switchControl_.empty()) return;
    if (IsBlack(WantedColour(ship, seen)) == IsBlack(ship.HitType())) return;
    framesToNextSwitch_ = kFramesBetweenSwitches;
    Tap(switchControl_);
}

// Decisions are taken on the screen as it was a reaction time ago, none while the pilot looks
// away; a switch is tapped a decision time after it was decided, and the finger goes where it
// is aimed at the hand's pace.
void Autopilot::FlyWithinLimits(const PlayerAirplane& ship) {
    const auto view = ViewFor(ship);
    if (!view) return;
    DelayedSight& sight = limits_->Sight();
    sight.Remember(seen_, view->centre, view->halfSize);
    if (limits_->Attending()) {
        const Surroundings& recalled = sight.Recall(view->centre);
        if (IsBlack(WantedColour(ship, recalled)) != IsBlack(ship.HitType())) limits_->DecideSwitch();
        AimWithinLimits(*view, recalled);
    }
    if (limits_->SwitchDue() && framesToNextSwitch_ == 0 && !switchControl_.empty()) {
        limits_->Switched();
        framesToNextSwitch_ = kFramesBetweenSwitches;
        Tap(switchControl_);
    }
    const float referencePixel = view->referencePixel;
    const Vec2 pixels = limits_->MoveFinger(engine_.Input().PointerPosition() / referencePixel) * referencePixel;
    if (engine::LengthSquared(pixels) <= 0) return;
    Drag(pixels);
    sight.Steered(pixels * view->unitsPerPixel);
}

// Where the wish would take the ship in a moment, in the gap between the harmful things around there.
void Autopilot::AimWithinLimits(const View& view, const Surroundings& recalled) {
    const Vec2 wish = Wish(view, recalled).value_or(Vec2::Zero());
    const Vec2 aim = recalled.shipPosition + wish * kAimFrames;
    float clearance = view.halfSize.x;
    for (const Surroundings::Sighting& source : recalled.sources) {
        if (source.harmful) clearance = std::min(clearance, engine::Length(source.position - aim));
    }
    const float unitsPerReferencePixel = view.unitsPerPixel * view.referencePixel;
    const Vec2 finger = engine_.Input().PointerPosition() / view.referencePixel;
    limits_->Aim(finger + (aim - recalled.shipPosition) / unitsPerReferencePixel, 2 * clearance / unitsPerReferencePixel);
}

void Autopilot::HoldDrag(bool held) {
    if (held == dragHeld_ || dragControl_.empty()) return;
    dragHeld_ = held;
    if (!held && limits_) limits_->LiftFinger();
    if (held) engine_.Input().PressControl(dragControl_);
    else engine_.Input().ReleaseControl(dragControl_);
}

void Autopilot::Tap(const std::string& control) {
    engine_.Input().PressControl(control);
    engine_.Input().ReleaseControl(control);
}

}  // namespace game
