/*
 * Drives the player's ship: a countdown fires both weapons, steered movement is kept inside the
 * camera's view, and a hit takes health and starts a spell of blinking invincibility. The colour
 * is stored in the weapons, not in the ship: it is written to both and read back from the front
 * one. A colour switch arms a bonus that speeds up the running countdown and strengthens one
 * volley, after which Shoot clears it. Death only deactivates the object, so Revive continues with
 * the same ship, its levels and its remaining health.
 */
#include "game/player/PlayerAirplane.h"

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/math/MathUtil.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/core/GameSettings.h"
#include "game/core/RunLookup.h"
#include "game/player/PlayerBulletSpawner.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

void SetActiveIfSet(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// How much of the ship shows while it blinks after a hit.
constexpr float kDimmedAlpha = 0.3f;

// A ship wider than the view is centred rather than pushed out on one side.
float KeptWithin(float value, float low, float high) {
    // Crossed bounds give their middle: low 3 and high 1 give 2.
    return low <= high ? engine::Clamp(value, low, high) : (low + high) / 2;
}

}  // namespace

void PlayerAirplane::OnStart() {
    // Only logs; the start goes on with whatever is set.
    ReportTemplateProblems();
    Health = initMaxHealth;
    MaxHealth = initMaxHealth;
    playerStats_.SetAntiMatterCount(initAntiMatterCount);
    // Needed even for level 0, because this call is what hands the turn speed to the weapons.
    SetAutoTurnLevel(0);
    // Brings both weapons and the two visuals to the same colour, whatever the template had.
    SetWeaponColor(EHitType::White);
}

// The countdown is set, not added to, after a volley: an overshoot is dropped.
void PlayerAirplane::OnUpdate() {
    const auto frameTime = static_cast<float>(GetEngine().GetTime().DeltaTime());
    // The factor makes the remaining time run faster instead of shortening it once: with a factor
    // of 2, the 0.5 seconds left at a switch pass in 0.25.
    shootTimer_ -= frameTime * switchWeaponShootSpeedFactorToApply_;
    if (shootTimer_ > 0) return;
    Shoot();
    // The rate is in volleys per second, so 4 gives 0.25 seconds. It is read once per volley, so a
    // changed rate counts from the next countdown.
    shootTimer_ = 1 / ShootRate();
    // Must follow Shoot, which clears the bonus: the switch made here arms it for the next volley,
    // and the volleys alternate in colour.
    if (AutoSwitchColor) ChangeShipColor();
}

float PlayerAirplane::ShootRate() const {
    if (shootRateLevels.empty()) return ExtraShootRate;
    const auto level = static_cast<std::size_t>(std::max(ShootRateLevel, 0));
    // The extra rate is outside the multiplier. With levels {2, 3, 4}, level 5, multiplier 1.5 and
    // extra 1, the last entry is used: 1 + 4 * 1.5 = 7. The level itself is stored unclamped and
    // limited only on reading, a negative one to 0.
    return ExtraShootRate + shootRateLevels[std::min(level, shootRateLevels.size() - 1)] * ShootRateMultiplier;
}

void PlayerAirplane::SetAutoTurnLevel(int level) {
    // The inner max keeps the upper bound at 0 for an empty list, since std::clamp needs low <=
    // high. With 3 entries, level 7 is stored as 2.
    autoTurnLevel_ = std::clamp(level, 0, std::max(static_cast<int>(autoTurnLevels.size()) - 1, 0));
    const float speed = autoTurnLevels.empty() ? 0.0f : autoTurnLevels[static_cast<std::size_t>(autoTurnLevel_)];
    ForEachWeapon([speed](PlayerBulletSpawner& weapon) { weapon.SetBulletAutoTurnSpeed(speed); });
}

// The front weapon speaks for the whole ship; the rear one is not asked.
EHitType PlayerAirplane::HitType() const { return bulletSpawnerRef ? bulletSpawnerRef->HitType() : EHitType::White; }

// The bonus is raised around the volley so that the weapons' own damage is left as it was.
void PlayerAirplane::Shoot() {
    PlayClip(shootAudioClip);
    // Both colours are raised, so the bonus counts whichever colour a weapon fires. A damage of 3
    // with a bonus of 2 fires at 5 and is back at 3 afterwards.
    ChangeBulletDamage(switchWeaponExtraDamageToApply_, EHitType::Black);
    ChangeBulletDamage(switchWeaponExtraDamageToApply_, EHitType::White);
    ForEachWeapon([](PlayerBulletSpawner& weapon) { weapon.SpawnBullet(); });
    ChangeBulletDamage(-switchWeaponExtraDamageToApply_, EHitType::Black);
    ChangeBulletDamage(-switchWeaponExtraDamageToApply_, EHitType::White);
    switchWeaponShootSpeedFactorToApply_ = 1;
    // Cleared only after the two subtractions above, which need the same value that was added; an
    // earlier reset would leave the weapons raised for good.
    switchWeaponExtraDamageToApply_ = 0;
}

// The bonus is replaced, not added to: several switches before a volley arm it once.
void PlayerAirplane::ChangeShipColor() {
    // Stops the automatic switch after a volley as well, but not a direct call of SetWeaponColor.
    if (BanSwitching) return;
    // The values are copied at the switch, so a later change of the two settings does not alter a
    // bonus already armed.
    switchWeaponShootSpeedFactorToApply_ = SwitchWeaponShootSpeedFactor;
    switchWeaponExtraDamageToApply_ = SwitchWeaponExtraDamage;
    SetWeaponColor(HitType() == EHitType::Black ? EHitType::White : EHitType::Black);
}

// The ship is only ever white or black: any colour but white makes it black.
void PlayerAirplane::SetWeaponColor(EHitType color) {
    const bool white = color == EHitType::White;
    const EHitType shipColour = white ? EHitType::White : EHitType::Black;
    ForEachWeapon([shipColour](PlayerBulletSpawner& weapon) { weapon.SetHitType(shipColour); });
    // One visual is shown and the other hidden in the same call, so the two do not overlap.
    SetActiveIfSet(visualWhite, white);
    SetActiveIfSet(visualBlack, !white);
}

void PlayerAirplane::ChangeBulletDamage(int delta, EHitType color) {
    switch (color) {
        case EHitType::White:
            ForEachWeapon([delta](PlayerBulletSpawner& w) { w.SetWhiteBulletDamage(w.WhiteBulletDamage() + delta); });
            break;
        case EHitType::Black:
            ForEachWeapon([delta](PlayerBulletSpawner& w) { w.SetBlackBulletDamage(w.BlackBulletDamage() + delta); });
            break;
        case EHitType::Neural:
            // Only white and black damage are adjusted on the weapons, so a change for Neural does
            // nothing.
            break;
    }
}

// The whole ship stays in view and below the display; a view flipped upside down has the
// display over its lowest world part.
void PlayerAirplane::MoveDelta(engine::Vec2 delta) {
    engine::Transform& transform = GetTransform();
    // The step is made in full first and corrected afterwards. Without a run camera there are no
    // limits, and the step stands as it is.
    transform.Translate({delta.x, delta.y, 0});
    const engine::Camera* camera = RunCamera();
    if (!camera) return;
    const engine::Vec3 centre = camera->GetTransform().Position();
    // The orthographic size is half the view's height and is negative for a flipped view; the
    // limits need its magnitude.
    const float halfHeight = std::fabs(camera->OrthographicSize());
    const float halfWidth = std::fabs(halfHeight * camera->Aspect());
    const GameSettings* settings = RunSettings();
    // The setting is a share of the full height: with a half height of 5 and a share of 0.1 the
    // display covers 1 unit. Without settings nothing is covered.
    const float covered = 2 * halfHeight * (settings ? engine::Clamp(settings->displayCoverTop, 0.0f, 1.0f) : 0.0f);
    const bool flipped = camera->OrthographicSize() < 0;
    // For a view centred on y 0 with half height 5 and 1 unit covered, the limits are -5 and 4, or
    // -4 and 5 when flipped.
    const float bottom = centre.y - halfHeight + (flipped ? covered : 0);
    const float top = centre.y + halfHeight - (flipped ? 0 : covered);
    const engine::Vec3 position = transform.Position();
    // bodyMin and bodyMax are the body's edges relative to the ship's position, so the limits move
    // inwards by them. With edges at -0.5 and 0.5, limits of -5 and 4 let the position go from
    // -4.5 to 3.5.
    transform.SetPosition({KeptWithin(position.x, centre.x - halfWidth - bodyMin.x, centre.x + halfWidth - bodyMax.x),
                           KeptWithin(position.y, bottom - bodyMin.y, top - bodyMax.y), position.z});
}

// Like a joystick: inputs longer than 1 are cut to length 1, shorter ones keep their length.
void PlayerAirplane::MoveWithInput(engine::Vec2 inputDirection, float deltaTime) {
    // An input of (3, 4) has length 5 and becomes (0.6, 0.8), while (0.3, 0) stays at three tenths
    // of full speed.
    engine::Vec2 velocity =
        engine::Normalized(inputDirection) * engine::Clamp(engine::Length(inputDirection), 0.0f, 1.0f);
    // Removed after the length is cut, so a diagonal (1, 1) moves sideways at about 0.71 of full
    // speed.
    if (!canMoveVertical) velocity.y = 0;
    MoveDelta(velocity * (kMoveSpeed * deltaTime));
}

void PlayerAirplane::MoveToTarget(engine::Vec2 targetPosition, float deltaTime) {
    // One call covers at most kMoveSpeed * deltaTime. This path does not go through MoveDelta:
    // neither the view's limits nor canMoveVertical apply, and z becomes 0.
    const engine::Vec2 position =
        engine::MoveTowards(engine::XY(GetTransform().Position()), targetPosition, kMoveSpeed * deltaTime);
    GetTransform().SetPosition({position.x, position.y, 0});
}

// Restarting begins the blinking from the start, with the visual dimmed again.
void PlayerAirplane::StartInvincible(float duration) {
    engine::RoutineScheduler& routines = GetEngine().Routines();
    // An old routine left running would reach its end during the new spell and switch the collider
    // back on too early.
    if (invincibleCoroutine_) routines.Stop(invincibleCoroutine_);
    invincibleCoroutine_ = routines.Start(InvincibleRoutine(duration), this);
}

// The blink dims the ship rather than hiding it, so the player never loses sight of it.
engine::Routine PlayerAirplane::InvincibleRoutine(float duration) {
    float time = 0;
    float blink = 0;
    bool dimmed = true;
    isInvincible_ = true;
    SetVisualDimmed(true);
    // With the collider off the ship triggers no contacts, while the flag set above turns away
    // direct calls of TakeDamage.
    SetColliderEnabled(false);
    // Ends on the first frame at which the summed time reaches the duration; a duration of 0 or
    // less skips the blinking.
    while (time < duration) {
        co_await engine::WaitFrame{};
        const auto frameTime = static_cast<float>(GetEngine().GetTime().DeltaTime());
        time += frameTime;
        blink += frameTime;
        // At most one change per frame, and the excess is dropped: with an interval of 0.1 and
        // frames of 0.04 seconds the ship changes every third frame, at 0.12.
        if (blink >= flashInterval) {
            blink = 0;
            dimmed = !dimmed;
            SetVisualDimmed(dimmed);
        }
    }
    SetColliderEnabled(true);
    isInvincible_ = false;
    // The loop can end in a dimmed phase, so full visibility is restored explicitly.
    SetVisualDimmed(false);
}

void PlayerAirplane::SetVisualDimmed(bool dimmed) {
    if (!visualRef) return;
    for (engine::SpriteRenderer* renderer : visualRef->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        engine::Color color = renderer->GetColor();
        // Only the alpha is written, so the tint of each sprite survives the blinking.
        color.a = dimmed ? kDimmedAlpha : 1.0f;
        renderer->SetColor(color);
    }
}

// A hit of 0 still counts: event, invincibility and sound.
void PlayerAirplane::TakeDamage(int damage) {
    // A hit during the spell is dropped whole: no health lost, no event, and no longer
    // invincibility.
    if (isInvincible_) return;
    Health -= damage;
    // Raised after the loss and before the death check, so listeners read the new Health, which
    // may be 0 or below: 2 left and a hit of 5 give -3.
    damageTaken.Raise();
    StartInvincible(invincibleDuration);
    if (Health <= 0) {
        Die();
    } else {
        PlayClip(beHitAudioClip);
    }
}

// Deactivation also ends the firing and the invincibility routine; the ship is kept for a revive.
void PlayerAirplane::Die() {
    engine::Transform& transform = GetTransform();
    if (dieEffect) GetEngine().Instantiate(*dieEffect, transform.Position(), transform.Rotation());
    // Listeners run while the ship is still active; the deactivation comes last.
    died.Raise();
    PlayClip(dieAudioClip);
    GetGameObject().SetActive(false);
}

// Health is added to what is left after death, not reset.
void PlayerAirplane::Revive(int healthToAdd) {
    // Comes before StartInvincible, because the ship's routines end with its deactivation.
    GetGameObject().SetActive(true);
    // A ship that died at -2 and gets 3 comes back with 1. MaxHealth does not cap the sum.
    Health += healthToAdd;
    // Also clears what the fatal hit left behind: its routine was cut off with the flag set, the
    // collider off and the sprites dimmed, and the new one restores all three at its end.
    StartInvincible(invincibleDuration);
    revived.Raise();
}

void PlayerAirplane::SetColliderEnabled(bool enabled) {
    // A ship without a collider is accepted; the invincibility flag works without one.
    if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(enabled);
}

void PlayerAirplane::PlayClip(const std::shared_ptr<engine::AudioClip>& clip) {
    engine::AudioSource::PlayClipAtPoint(GetEngine(), clip, GetTransform().Position());
}

// Visits the front weapon, then the rear one, and skips an unset reference, so callers need no
// checks of their own. A weapon set in both places would be visited twice.
template <class Visit>
void PlayerAirplane::ForEachWeapon(Visit visit) {
    if (bulletSpawnerRef) visit(*bulletSpawnerRef);
    if (backBulletSpawnerRef) visit(*backBulletSpawnerRef);
}

void PlayerAirplane::ReportTemplateProblems() {
    engine::Log& log = GetEngine().GetLog();
    const std::string& name = GetGameObject().GetName();
    if (!bulletSpawnerRef || !backBulletSpawnerRef) log.Error("Ship '" + name + "' lacks a front or a rear weapon.");
    if (shootRateLevels.empty()) log.Error("Ship '" + name + "' has no fire-rate levels; it cannot fire.");
    if (autoTurnLevels.empty()) log.Error("Ship '" + name + "' has no auto-turn levels; its bullets fly straight.");
}

void PlayerAirplane::Reflect(engine::TypeBuilder<PlayerAirplane>& type) {
    // Properties given one function are read-only. AutoTurnLevel is written through its setter so
    // that the weapons get the new speed; the other writable ones just store the value, so setting
    // Health raises no event and does not check for death.
    type.Name("PlayerAirplane")
        .Base<engine::Behaviour>()
        .Field("bulletSpawnerRef", &PlayerAirplane::bulletSpawnerRef)
        .Field("backBulletSpawnerRef", &PlayerAirplane::backBulletSpawnerRef)
        .Field("canMoveVertical", &PlayerAirplane::canMoveVertical)
        .Field("flashInterval", &PlayerAirplane::flashInterval)
        .Field("bodyMin", &PlayerAirplane::bodyMin)
        .Field("bodyMax", &PlayerAirplane::bodyMax)
        .Field("invincibleDuration", &PlayerAirplane::invincibleDuration)
        .Field("visualRef", &PlayerAirplane::visualRef)
        .Field("visualWhite", &PlayerAirplane::visualWhite)
        .Field("visualBlack", &PlayerAirplane::visualBlack)
        .Field("dieEffect", &PlayerAirplane::dieEffect)
        .Field("initMaxHealth", &PlayerAirplane::initMaxHealth)
        .Field("shootRateLevels", &PlayerAirplane::shootRateLevels)
        .Field("autoTurnLevels", &PlayerAirplane::autoTurnLevels)
        .Field("initAntiMatterCount", &PlayerAirplane::initAntiMatterCount)
        .Field("shootAudioClip", &PlayerAirplane::shootAudioClip)
        .Field("dieAudioClip", &PlayerAirplane::dieAudioClip)
        .Field("beHitAudioClip", &PlayerAirplane::beHitAudioClip)
        .Property("BulletSpawner", [](const PlayerAirplane& ship) { return ship.bulletSpawnerRef; })
        .Property("BackBulletSpawner", [](const PlayerAirplane& ship) { return ship.backBulletSpawnerRef; })
        .Property("ShootRate", [](const PlayerAirplane& ship) { return ship.ShootRate(); })
        .Property("HitType", [](const PlayerAirplane& ship) { return ship.HitType(); })
        .Property("IsInvincible", [](const PlayerAirplane& ship) { return ship.IsInvincible(); })
        .Property(
            "ExtraShootRate", [](const PlayerAirplane& ship) { return ship.ExtraShootRate; },
            [](PlayerAirplane& ship, float value) { ship.ExtraShootRate = value; })
        .Property(
            "ShootRateLevel", [](const PlayerAirplane& ship) { return ship.ShootRateLevel; },
            [](PlayerAirplane& ship, int value) { ship.ShootRateLevel = value; })
        .Property(
            "ShootRateMultiplier", [](const PlayerAirplane& ship) { return ship.ShootRateMultiplier; },
            [](PlayerAirplane& ship, float value) { ship.ShootRateMultiplier = value; })
        .Property(
            "AutoTurnLevel", [](const PlayerAirplane& ship) { return ship.AutoTurnLevel(); },
            [](PlayerAirplane& ship, int value) { ship.SetAutoTurnLevel(value); })
        .Property(
            "Health", [](const PlayerAirplane& ship) { return ship.Health; },
            [](PlayerAirplane& ship, int value) { ship.Health = value; })
        .Property(
            "MaxHealth", [](const PlayerAirplane& ship) { return ship.MaxHealth; },
            [](PlayerAirplane& ship, int value) { ship.MaxHealth = value; })
        .Property(
            "AutoSwitchColor", [](const PlayerAirplane& ship) { return ship.AutoSwitchColor; },
            [](PlayerAirplane& ship, bool value) { ship.AutoSwitchColor = value; })
        .Property(
            "BanSwitching", [](const PlayerAirplane& ship) { return ship.BanSwitching; },
            [](PlayerAirplane& ship, bool value) { ship.BanSwitching = value; })
        .Property(
            "SwitchWeaponShootSpeedFactor",
            [](const PlayerAirplane& ship) { return ship.SwitchWeaponShootSpeedFactor; },
            [](PlayerAirplane& ship, float value) { ship.SwitchWeaponShootSpeedFactor = value; })
        .Property(
            "SwitchWeaponExtraDamage", [](const PlayerAirplane& ship) { return ship.SwitchWeaponExtraDamage; },
            [](PlayerAirplane& ship, int value) { ship.SwitchWeaponExtraDamage = value; })
        .Operation("ChangeShipColor", &PlayerAirplane::ChangeShipColor)
        .Operation("SetWeaponColor", &PlayerAirplane::SetWeaponColor)
        .Operation("StartInvincible", &PlayerAirplane::StartInvincible)
        .Operation("TakeDamage", &PlayerAirplane::TakeDamage)
        .Operation("Die", &PlayerAirplane::Die)
        .Operation("Revive", &PlayerAirplane::Revive);
}

}  // namespace game
