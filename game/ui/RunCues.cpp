/*
 * Turns two facts of the run, the level and a live boss, into signs shown for a limited time. Each
 * update compares the facts with those of the frame before, switches a sign on and fills its timer
 * at a change, then lets Count run the timers down and switch the signs off.
 */
#include "game/ui/RunCues.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/bosses/Boss.h"
#include "game/core/GameWorld.h"
#include "game/core/RunLookup.h"
#include "game/player/PlayerStats.h"

namespace game {

void RunCues::OnStart() {
    if (levelUpGlow) levelUpGlow->SetActive(false);
    if (bossBanner) bossBanner->SetActive(false);
    // The level at the start counts as seen, so only later gains light the glow.
    if (const PlayerStats* stats = RunPlayerStats()) levelSeen_ = stats->Level();
}

// Polled: a level and a boss are plain facts of the run that each frame can read.
void RunCues::OnUpdate() {
    if (const PlayerStats* stats = RunPlayerStats(); stats && stats->Level() > levelSeen_) {
        // Going from level 2 to 4 within one frame lights a single glow, and a gain while it is
        // lit starts its time again.
        levelSeen_ = stats->Level();
        glowLeft_ = glowSeconds;
        if (levelUpGlow) levelUpGlow->SetActive(true);
    }
    const bool boss = GetGameObject().GetScene().FirstLive<Boss>() != nullptr;
    // Only the step from no boss to a boss shows the banner; a second boss joining a live one does
    // not restart it.
    if (boss && !bossSeen_) {
        bannerLeft_ = bannerSeconds;
        if (bossBanner) bossBanner->SetActive(true);
    }
    bossSeen_ = boss;
    const GameWorld* world = RunWorld();
    // The pause holds only the timers; the checks above still run.
    if (world && world->PlayerPaused()) return;
    const double elapsed = GetEngine().GetTime().UnscaledDeltaTime();
    Count(glowLeft_, elapsed, levelUpGlow.Get());
    Count(bannerLeft_, elapsed, bossBanner.Get());
}

void RunCues::Count(double& left, double elapsed, engine::GameObject* shown) {
    // A finished timer stays at or below 0, so the sign is switched off once and not again in each
    // frame.
    if (left <= 0) return;
    left -= elapsed;
    if (left <= 0 && shown) shown->SetActive(false);
}

void RunCues::Reflect(engine::TypeBuilder<RunCues>& type) {
    type.Name("RunCues")
        .Base<engine::Behaviour>()
        .Field("levelUpGlow", &RunCues::levelUpGlow)
        .Field("bossBanner", &RunCues::bossBanner)
        .Field("glowSeconds", &RunCues::glowSeconds)
        .Field("bannerSeconds", &RunCues::bannerSeconds);
}

}  // namespace game
