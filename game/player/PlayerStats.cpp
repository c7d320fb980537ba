/*
 * Keeps a run's counters and announces their changes through events. Experience builds up into
 * levels, and each level is later resolved by applying an upgrade, so the level and the resolved
 * count advance separately. Handlers run inside the call that raised the event.
 */
#include "game/player/PlayerStats.h"

#include "engine/Engine.h"
#include "game/core/GameApp.h"
#include "game/core/GameSettings.h"
#include "game/core/RunLookup.h"
#include "game/player/IUpgrade.h"

#include <string>

namespace game {

// The sum is cut, not rounded: 12.7 units and 3 kills score 15.
int PlayerStats::Score() const { return static_cast<int>(traveledDistance_ + static_cast<float>(destroyedEnemies_)); }

// The threshold is read once, for the level held before the call.
void PlayerStats::AddExperience(int rawExpToAdd) {
    experienceThisLevel_ += rawExpToAdd;
    const GameApp* run = RunRoot();
    // Without a run or settings the experience is still kept and counts at the next successful
    // call.
    if (!run || !run->settings) return;
    const int need = run->settings->ExperienceForLevelUp(level_);
    if (need <= 0) {
        run->GetEngine().GetLog().Error("PlayerStats: the experience for level " + std::to_string(level_) +
                                        " is not positive, so no level can be gained.");
        return;
    }
    // With 7 points held, 25 added and a threshold of 10, 32 / 10 gains 3 levels and leaves 2
    // points.
    const int gained = experienceThisLevel_ / need;
    if (gained < 1) return;
    level_ += gained;
    experienceThisLevel_ -= gained * need;
    levelIncreased.Raise(gained);
}

void PlayerStats::ResolveLevel(const IUpgrade& upgrade) {
    if (const std::optional<RunTargets> run = RunShipAndWorld()) upgrade.Apply(run->ship, run->world);
    ++resolvedLevel_;
    levelResolved.Raise();
}

void PlayerStats::OnBossDestroyed() {
    ++destroyedBosses_;
    bossDestroyed.Raise();
}

void PlayerStats::SetAntiMatterCount(int count) {
    if (count == antiMatterCount_) return;
    const int old = antiMatterCount_;
    antiMatterCount_ = count;
    antiMatterCountChanged.Raise(count - old);
}

void PlayerStats::ChangeAntiMatterCount(int delta) {
    if (delta == 0) return;
    antiMatterCount_ += delta;
    antiMatterCountChanged.Raise(delta);
}

}  // namespace game
