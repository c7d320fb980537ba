/*
 * Builds a row of block sprites and colours them to show a unit's health. Init makes or keeps the
 * row, and later changes of health or colour all go through SetCurrentHealth, which repaints the
 * blocks and then puts the shared alpha back on them. OnUpdate moves that alpha toward its target
 * frame by frame. The row remembers the template and spacing it was built from, which is how Init
 * can tell whether it still fits.
 */
#include "game/enemies/HealthUI.h"

#include "engine/Engine.h"
#include "engine/math/MathUtil.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

namespace game {

// A spawned unit's bar is set up by its spawner and again on the unit's first frame, with
// the same numbers; a row that fits them already is refilled rather than built again.
void HealthUI::Init(int maxHealth, EHitType initColor) {
    // Decided before Clear, which empties the list that the check looks at.
    const bool keepRow = RowFits(maxHealth);
    if (!keepRow) Clear();
    maxHealth_ = maxHealth;
    unitColor_ = initColor;
    if (!keepRow && maxHealth > 0 && HasUsableBlockTemplate()) {
        // Half the row's length to the left of the origin: 4 blocks of size 0.5 start at -0.75 and
        // go on at -0.25, 0.25 and 0.75.
        float x = -blockSize * static_cast<float>(maxHealth - 1) / 2;
        for (int i = 0; i < maxHealth; ++i, x += blockSize) AddBlock(x);
        rowTemplate_ = uiBlockPrefab;
        rowBlockSize_ = blockSize;
    }
    // Needed for a kept row too, as it may still show the old health or colour; it relies on
    // maxHealth_ and unitColor_ being set above.
    SetCurrentHealth(maxHealth);
}

bool HealthUI::RowFits(int maxHealth) const {
    // The sign is tested first because a negative number cast to size_t would become a huge count.
    if (maxHealth <= 0 || healthSprites_.size() != static_cast<std::size_t>(maxHealth)) return false;
    if (!uiBlockPrefab || uiBlockPrefab != rowTemplate_ || blockSize != rowBlockSize_) return false;
    // One block that is gone or on its way out is enough to have the whole row built again.
    return std::all_of(healthSprites_.begin(), healthSprites_.end(), [](const auto& sprite) {
        return sprite && !sprite->GetGameObject().IsBeingDestroyed();
    });
}

bool HealthUI::HasUsableBlockTemplate() const {
    if (uiBlockPrefab && uiBlockPrefab->GetComponent<engine::SpriteRenderer>()) return true;
    GetEngine().GetLog().Error("HealthUI: '" + GetGameObject().GetName() +
                               "' has no block template with a sprite renderer, so it shows no blocks.");
    return false;
}

void HealthUI::AddBlock(float x) {
    engine::GameObject& block = GetEngine().Instantiate(*uiBlockPrefab, GetTransform());
    block.SetActive(true);
    block.GetTransform().SetLocalPosition({x, 0, 0});
    healthSprites_.emplace_back(block.GetComponent<engine::SpriteRenderer>());
}

// The remembered template and spacing stay as they are; the empty list alone makes RowFits fail,
// so the next Init builds anew.
void HealthUI::Clear() {
    for (const auto& sprite : healthSprites_) {
        if (sprite) GetEngine().Destroy(sprite->GetGameObject());
    }
    healthSprites_.clear();
}

void HealthUI::SetUnitColor(EHitType color) {
    unitColor_ = color;
    SetCurrentHealth(currentHealth_);
}

void HealthUI::SetCurrentHealth(int health) {
    // Only the top is cut: with a maximum of 5, a health of 7 is stored as 5, but -2 stays -2.
    currentHealth_ = std::min(health, maxHealth_);
    for (std::size_t i = 0; i < healthSprites_.size(); ++i) {
        if (healthSprites_[i]) healthSprites_[i]->SetColor(FillColorOf(static_cast<int>(i)));
    }
    // SetColor above also wrote the configured colour's alpha, which would make a hidden bar
    // visible if it were not replaced here.
    ApplyAlpha();
}

engine::Color HealthUI::FillColorOf(int blockIndex) const {
    // At health 3 of 5, blocks 0 to 2 are filled and blocks 3 and 4 are empty.
    if (blockIndex >= currentHealth_) return emptyColor;
    return IsBlack(unitColor_) ? blackColor : whiteColor;
}

void HealthUI::SetAlpha(float alpha) {
    alpha_ = alpha;
    ApplyAlpha();
}

// The configured colours' own alpha never shows: the bar's alpha replaces it.
void HealthUI::ApplyAlpha() {
    for (const auto& sprite : healthSprites_) {
        if (sprite) sprite->SetColor(engine::WithAlpha(sprite->GetColor(), alpha_));
    }
}

void HealthUI::OnUpdate() {
    // Close to the target the sprites are left alone, which saves repainting each block in every
    // frame.
    if (std::fabs(targetAlpha_ - alpha_) <= kAlphaTolerance) return;
    const auto frameTime = static_cast<float>(GetEngine().GetTime().DeltaTime());
    SetAlpha(engine::MoveTowards(alpha_, targetAlpha_, alphaChangeSpeed * frameTime));
}

void HealthUI::Reflect(engine::TypeBuilder<HealthUI>& type) {
    type.Name("HealthUI")
        .Base<engine::Behaviour>()
        .Field("uiBlockPrefab", &HealthUI::uiBlockPrefab)
        .Field("blockSize", &HealthUI::blockSize)
        .Field("emptyColor", &HealthUI::emptyColor)
        .Field("whiteColor", &HealthUI::whiteColor)
        .Field("blackColor", &HealthUI::blackColor)
        .Field("alphaChangeSpeed", &HealthUI::alphaChangeSpeed)
        .Property("MaxHealth", [](const HealthUI& bar) { return bar.MaxHealth(); })
        .Property(
            "UnitColor", [](const HealthUI& bar) { return bar.UnitColor(); },
            [](HealthUI& bar, EHitType color) { bar.SetUnitColor(color); })
        .Property(
            "CurrentHealth", [](const HealthUI& bar) { return bar.CurrentHealth(); },
            [](HealthUI& bar, int health) { bar.SetCurrentHealth(health); })
        .Property(
            "Alpha", [](const HealthUI& bar) { return bar.Alpha(); },
            [](HealthUI& bar, float alpha) { bar.SetAlpha(alpha); })
        .Property(
            "TargetAlpha", [](const HealthUI& bar) { return bar.TargetAlpha(); },
            [](HealthUI& bar, float alpha) { bar.SetTargetAlpha(alpha); })
        .Property(
            "ShowTimeLeft", [](const HealthUI& bar) { return bar.ShowTimeLeft(); },
            [](HealthUI& bar, float seconds) { bar.SetShowTimeLeft(seconds); });
}

}  // namespace game
