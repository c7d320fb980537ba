#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/core/EHitType.h"

#include <span>
#include <vector>

namespace engine {
class SpriteRenderer;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// A unit's block health bar: one block per point of maximum health in a row
// centred on the bar's origin, filled from the left up to the current health.
// Every block shows the bar's one alpha, which fades toward a target, so a unit
// can keep its bar hidden until it is first hit.
class HealthUI final : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> uiBlockPrefab;  // carries a sprite renderer
    float blockSize = 0;                            // distance between neighbouring block centres, local units
    engine::Color emptyColor;
    engine::Color whiteColor;  // filled blocks while the unit is not black
    engine::Color blackColor;
    float alphaChangeSpeed = 3;  // alpha per second

    // Builds the row with every block filled; a row of as many blocks from the same template
    // and spacing is kept and filled again.
    void Init(int maxHealth, EHitType initColor);
    void Clear();

    int MaxHealth() const { return maxHealth_; }
    EHitType UnitColor() const { return unitColor_; }
    void SetUnitColor(EHitType color);
    int CurrentHealth() const { return currentHealth_; }
    // Cut to MaxHealth; below 0 shows every block empty.
    void SetCurrentHealth(int health);
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    float TargetAlpha() const { return targetAlpha_; }
    void SetTargetAlpha(float alpha) { targetAlpha_ = alpha; }
    float ShowTimeLeft() const { return showTimeLeft_; }
    void SetShowTimeLeft(float seconds) { showTimeLeft_ = seconds; }
    std::span<const engine::Ref<engine::SpriteRenderer>> HealthSprites() const { return healthSprites_; }

    void OnUpdate() override;

    static void Reflect(engine::TypeBuilder<HealthUI>& type);

private:
    static constexpr float kAlphaTolerance = 0.001f;

    bool HasUsableBlockTemplate() const;
    bool RowFits(int maxHealth) const;
    void AddBlock(float x);
    engine::Color FillColorOf(int blockIndex) const;
    void ApplyAlpha();

    int maxHealth_ = 0;
    EHitType unitColor_ = EHitType::White;
    float targetAlpha_ = 0;
    float alpha_ = 1;
    int currentHealth_ = 0;
    float showTimeLeft_ = -1;
    std::vector<engine::Ref<engine::SpriteRenderer>> healthSprites_;  // left to right
    // What the row was built from.
    engine::Ref<engine::GameObject> rowTemplate_;
    float rowBlockSize_ = 0;
};

}  // namespace game
