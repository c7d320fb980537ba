/*
 * Reduces the state of a game to one number, feeding in the engine's part first, then the run's
 * and then the player's record. The values go in one after another with no labels, so adding,
 * removing or reordering one can change the result and break the match with hashes already
 * recorded.
 */
#include "game/replay/GameStateHash.h"

#include "engine/Engine.h"
#include "engine/reflect/RecordJson.h"
#include "engine/replay/EngineStateHash.h"
#include "engine/replay/StateHash.h"
#include "game/app/GameInstance.h"
#include "game/core/GameApp.h"
#include "game/core/GameWorld.h"
#include "game/core/RunLookup.h"
#include "game/player/PlayerAirplane.h"
#include "game/player/PlayerStats.h"

namespace game {

namespace {

void AddStats(engine::StateHash& hash, const PlayerStats& stats) {
    hash.Add(stats.TraveledDistance());
    hash.Add(stats.DestroyedEnemies());
    hash.Add(stats.DestroyedBosses());
    hash.Add(stats.Level());
    hash.Add(stats.ResolvedLevel());
    hash.Add(stats.ExperienceThisLevel());
    hash.Add(stats.AntiMatterCount());
    // The score derives from the distance and the kills above, so it holds no state of its own.
    hash.Add(stats.Score());
}

// The run root of this engine's scene; the static instance may still name another engine's.
const GameApp* RunOf(engine::Engine& engine) {
    const GameApp* run = RunRoot();
    // Comparing addresses ties the run to the very engine being hashed, not to an equal one.
    return run && &run->GetEngine() == &engine ? run : nullptr;
}

void AddRun(engine::StateHash& hash, const GameApp& run) {
    if (const PlayerAirplane* ship = run.PlayerShip()) {
        hash.Add(static_cast<int>(ship->HitType()));
        hash.Add(ship->IsInvincible());
        AddStats(hash, ship->PlayerStats());
    }
    if (const GameWorld* world = run.world.Get()) {
        hash.Add(world->Paused());
        hash.Add(world->IsMovingRoot());
        hash.Add(world->CurrentSectionNumber());
        hash.Add(world->TotalSectionCount());
    }
}

}  // namespace

std::uint64_t GameStateHash(engine::Engine& engine) {
    engine::StateHash hash;
    engine::AddEngineState(engine, hash);
    const GameApp* run = RunOf(engine);
    // The presence flag goes in even without a run, so a missing run is itself part of the hash.
    hash.Add(run != nullptr);
    if (run) AddRun(hash, *run);
    GameInstance* instance = engine.GetScene().FindObjectOfType<GameInstance>();
    hash.Add(instance != nullptr);
    if (instance) {
        // The view refers to a temporary string, which lives until this whole statement ends, so
        // it must be used up by Add here and not stored.
        hash.Add(std::string_view(
            engine::RecordJson::ToText(engine.Types(), instance->PlayerRecord(), engine::JsonLayout::Compact)));
    }
    return hash.Value();
}

}  // namespace game
