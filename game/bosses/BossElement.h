#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/units/IDamageTaker.h"

namespace engine {
class Collider;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

class HealthUI;

// One damageable part of a boss, of the monster side, with a colour and health
// of its own that its boss gives it when the fight begins. It is not alive until
// then. A dead element is deactivated, not destroyed, so that its boss can still
// read it.
class BossElement final : public engine::Behaviour, public IDamageTaker {
public:
    EHitType type = EHitType::White;
    float healthMultiplier = 2;  // times the base health of the element's colour
    float healthAdditional = 2;
    engine::Ref<HealthUI> healthUIRef;
    engine::Event<> died;
    engine::Ref<engine::GameObject> whiteVisual;
    engine::Ref<engine::GameObject> blackVisual;
    game::UnitTag unitTag = game::UnitTag::None;  // TakeZeroDamage makes a shield that is hit but never hurt
    int worthEx = 1;
    int health = 1;
    engine::Ref<engine::GameObject> dieEffectWhite;
    engine::Ref<engine::GameObject> dieEffectBlack;  // for every colour but White

    engine::Collider* Collider() const { return collider_.Get(); }
    bool IsAlive() const { return isAlive_; }

    // Takes the colour and the health that the world's numbers give it; the bar
    // is filled and hidden until the first hit.
    void Init(EHitType color);
    // Init with a colour drawn by the world's colour preferences.
    void InitRandomColor();
    void Die();

    EUnitCamp UnitCamp() const override { return EUnitCamp::Monster; }
    EHitType HitType() const override { return type; }
    game::UnitTag UnitTag() const override { return unitTag; }
    // Takes whatever it is given: the source has already applied the colour rule.
    void TakeDamage(int damage) override;

    void OnCreate() override;

    static void Reflect(engine::TypeBuilder<BossElement>& type);

private:
    void ShowVisualOf(EHitType color);

    engine::Ref<engine::Collider> collider_;
    bool isAlive_ = false;
};

}  // namespace game
