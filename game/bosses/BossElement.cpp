/*
 * Carries one boss part from colouring to death. Init sets colour, health, visual and health bar
 * and marks the part alive; TakeDamage lowers the health and calls Die once it runs out; Die pays
 * out experience, leaves an effect and raises died for the boss that subscribed. Init has to run
 * before hits can kill, because TakeDamage checks the alive flag it sets.
 */
#include "game/bosses/BossElement.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/core/GameWorldNumerics.h"
#include "game/core/RunLookup.h"
#include "game/enemies/HealthUI.h"
#include "game/player/PlayerStats.h"
#include "game/units/DieEffect.h"

namespace game {

void BossElement::OnCreate() { collider_ = GetComponent<engine::Collider>(); }

void BossElement::Init(EHitType color) {
    type = color;
    const GameWorldNumerics& numerics = RunWorldNumericsOrDefaults();
    const int baseHealth = IsBlack(color) ? numerics.blackEnemyHealth : numerics.whiteEnemyHealth;
    // With a multiplier of 2, an addition of 2 and a base health of 5 this gives 12. The sum is
    // computed in float and the cast drops any fraction.
    health = static_cast<int>(healthAdditional + healthMultiplier * static_cast<float>(baseHealth));
    ShowVisualOf(color);
    if (healthUIRef) {
        healthUIRef->Init(health, type);
        healthUIRef->SetAlpha(0);
        healthUIRef->SetTargetAlpha(0);
    }
    isAlive_ = true;
}

void BossElement::InitRandomColor() { Init(RunWorldNumericsOrDefaults().RandomColor(GetEngine().GetRandom())); }

// A neutral element shows neither visual.
void BossElement::ShowVisualOf(EHitType color) {
    if (whiteVisual) whiteVisual->SetActive(color == EHitType::White);
    if (blackVisual) blackVisual->SetActive(color == EHitType::Black);
}

void BossElement::TakeDamage(int damage) {
    if (auto* sound = GetGameObject().GetComponentInParent<engine::AudioSource>()) sound->Play();
    // Health is not clamped: 3 health hit for 5 leaves -2, which is also what the bar receives.
    health -= damage;
    if (healthUIRef) {
        healthUIRef->SetCurrentHealth(health);
        healthUIRef->SetTargetAlpha(1);
    }
    // The alive check keeps a further hit on a dead element from paying its experience and raising
    // died a second time.
    if (health <= 0 && isAlive_) Die();
}

void BossElement::Die() {
    if (PlayerStats* stats = RunPlayerStats()) stats->AddExperience(worthEx);
    LeaveDieEffect(*this, "BossElement", type, dieEffectWhite.Get(), dieEffectBlack.Get());
    GetGameObject().SetActive(false);
    isAlive_ = false;
    // Raised last, because a subscriber may ask IsAlive at once: the swarm boss does so to decide
    // which guns are free.
    died.Raise();
}

void BossElement::Reflect(engine::TypeBuilder<BossElement>& type) {
    type.Name("BossElement")
        .Base<engine::Behaviour>()
        .Field("healthMultiplier", &BossElement::healthMultiplier)
        .Field("healthAdditional", &BossElement::healthAdditional)
        .Field("healthUIRef", &BossElement::healthUIRef)
        .Field("whiteVisual", &BossElement::whiteVisual)
        .Field("blackVisual", &BossElement::blackVisual)
        .Field("unitTag", &BossElement::unitTag)
        .Field("worthEx", &BossElement::worthEx)
        .Field("dieEffectWhite", &BossElement::dieEffectWhite)
        .Field("dieEffectBlack", &BossElement::dieEffectBlack)
        .Property("type", [](const BossElement& element) { return element.type; })
        .Property("health", [](const BossElement& element) { return element.health; })
        .Property("IsAlive", [](const BossElement& element) { return element.IsAlive(); })
        .Operation("Init", &BossElement::Init)
        .Operation("InitRandomColor", &BossElement::InitRandomColor)
        .Operation("TakeDamage", &BossElement::TakeDamage)
        .Operation("Die", &BossElement::Die);
}

}  // namespace game
