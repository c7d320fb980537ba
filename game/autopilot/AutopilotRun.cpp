#include "game/autopilot/AutopilotRun.h"

#include "engine/Engine.h"
#include "engine/content/ResourceStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/app/GameInstance.h"
#include "game/app/PlayerSave.h"
#include "game/app/PlayerSettings.h"
#include "game/autopilot/Autopilot.h"
#include "game/autopilot/DeathWatch.h"
#include "game/autopilot/PilotProfile.h"
#include "game/core/GameWorld.h"
#include "game/core/RunLookup.h"
#include "game/player/PlayerAirplane.h"
#include "game/ui/TipsDirector.h"

#include <algorithm>
#include <string>

namespace game {

namespace {

// What counts as getting somewhere, besides a new scene: distance flown, score, a level.
struct Progress {
    float distance = 0;
    int score = 0;
    int level = 0;

    bool operator==(const Progress&) const = default;
};

Progress ProgressOf(const PlayerAirplane* ship) {
    Progress progress;
    if (!ship) return progress;
    const PlayerStats& stats = ship->PlayerStats();
    progress.distance = stats.TraveledDistance();
    progress.score = stats.Score();
    progress.level = stats.Level();
    return progress;
}

// Read every frame, so that the report keeps the figures once the ship is gone.
void Fill(RunReport& report, const PlayerAirplane& ship) {
    const PlayerStats& stats = ship.PlayerStats();
    report.ship = ship.GetGameObject().GetName();
    report.score = stats.Score();
    while (static_cast<int>(report.levelTimes.size()) < stats.Level()) report.levelTimes.push_back(report.gameTime);
    report.level = stats.Level();
    report.bossesBeaten = stats.DestroyedBosses();
    report.enemiesDestroyed = stats.DestroyedEnemies();
    if (const GameWorld* world = RunWorld()) report.rounds = world->CurrentRound();
}

// How a run ended, frame by frame: by its scene being left, a ship that stays dead, or no progress.
class RunEnd {
public:
    explicit RunEnd(const AutopilotRun::Limits& limits) : limits_(limits) {}

    // The outcome after this frame, or none while the run goes on.
    std::optional<std::string> After(engine::Engine& engine, const PlayerAirplane* ship) {
        hadShip_ = hadShip_ || ship;
        const bool dead = ship && !ship->GetGameObject().IsActiveInHierarchy();
        if (ship) aliveLastFrame_ = !dead;
        deadFor_ = dead ? deadFor_ + AutopilotRun::kFrameTime : 0;
        // A ship gone with its scene means the run was left: a restart after a game over,
        // or back to the menu from the win panel.
        if (deadFor_ >= limits_.deadSeconds || (hadShip_ && !ship))
            return hadShip_ && !ship && aliveLastFrame_ ? "win" : "gameover";
        // The scene's name is copied only when it changes: this runs every frame.
        const std::string& scene = engine.GetScene().GetName();
        const bool sceneChanged = scene != lastScene_;
        if (sceneChanged) lastScene_ = scene;
        const Progress progress = ProgressOf(ship);
        sinceProgress_ = !sceneChanged && progress == lastProgress_ ? sinceProgress_ + AutopilotRun::kFrameTime : 0;
        lastProgress_ = progress;
        if (sinceProgress_ >= limits_.stuckSeconds) return "stuck";
        return std::nullopt;
    }

private:
    const AutopilotRun::Limits& limits_;
    std::string lastScene_;
    Progress lastProgress_;
    double sinceProgress_ = 0;
    double deadFor_ = 0;
    bool hadShip_ = false;
    bool aliveLastFrame_ = false;
};

}  // namespace

bool AutopilotRun::UnlockEveryShip(engine::Engine& engine) {
    const auto save = engine.Resources().FindAssetOfType<PlayerSave>();
    if (!save) return false;
    PlayerSaveData record = save->defaultValue;
    record.finishedCount = std::max(record.finishedCount, 1);
    save->SetCurrentValue(record);
    return save->Save(engine) && SeeEveryTip(engine);
}

// A returning player's tips are behind them, so none shows up in a run.
bool AutopilotRun::SeeEveryTip(engine::Engine& engine) {
    const auto settings = engine.Resources().FindAssetOfType<PlayerSettings>();
    if (!settings) return true;
    PlayerSettingsData record = settings->defaultValue;
    for (const std::string_view tip : TipsDirector::kTipNames) record.MarkTipSeen(tip);
    settings->SetCurrentValue(record);
    return settings->Save(engine);
}

std::vector<std::string> AutopilotRun::ShipNames(engine::Engine& engine) {
    std::vector<std::string> names;
    if (const GameInstance* gameInstance = GameInstance::Instance(engine)) {
        for (const auto& ship : gameInstance->shipPrefabs) names.push_back(ship ? ship->GetGameObject().GetName() : "");
    }
    return names;
}

RunReport AutopilotRun::Play(engine::Engine& engine, std::uint64_t seed, const Limits& limits, std::size_t ship,
                             const PilotProfile* profile) {
    RunReport report;
    report.seed = seed;
    report.pilot = profile ? profile->pilotName : std::string(PilotProfile::kPerfect);
    Autopilot pilot(engine, ship, profile);
    DeathWatch deaths;
    RunEnd end(limits);
    engine::Ref<PlayerAirplane> flown;
    bool boarded = false;
    report.outcome = "unfinished";
    while (report.gameTime < limits.maxGameSeconds) {
        pilot.Step();
        if (pilot.ShipRefused()) {
            report.outcome = "locked";
            break;
        }
        engine.Tick(kFrameTime);
        ++report.frames;
        report.gameTime += engine.GetTime().DeltaTime();
        // A run flies one ship, revived in place; the next ship, after a restart reloads the
        // scene within the same frame, belongs to another run.
        if (!boarded) {
            flown = engine.GetScene().FindObjectOfType<PlayerAirplane>();
            boarded = flown.Get() != nullptr;
        }
        if (flown) {
            deaths.Watch(*flown);
            Fill(report, *flown);
        }
        if (auto outcome = end.After(engine, flown.Get())) {
            report.outcome = *outcome;
            break;
        }
    }
    report.cardsTaken = pilot.CardsTaken();
    report.deaths = deaths.Deaths();
    report.revivesUsed = deaths.Revives();
    report.deathCauses = deaths.Causes();
    return report;
}

}  // namespace game
