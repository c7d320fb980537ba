#include "game/autopilot/AutopilotRun.h"

#include "engine/Engine.h"
#include "engine/core/Scene.h"
#include "game/autopilot/Autopilot.h"
#include "game/core/GameApp.h"
#include "game/core/GameWorld.h"
#include "game/player/PlayerAirplane.h"

#include <string>

namespace game {

namespace {

// What counts as getting somewhere: a new scene, distance flown, score, a level.
struct Progress {
    std::string scene;
    float distance = 0;
    int score = 0;
    int level = 0;

    bool operator==(const Progress&) const = default;
};

Progress ProgressOf(engine::Engine& engine, const PlayerAirplane* ship) {
    Progress progress{engine.GetScene().GetName()};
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
    report.score = stats.Score();
    report.level = stats.Level();
    report.bossesBeaten = stats.DestroyedBosses();
    report.enemiesDestroyed = stats.DestroyedEnemies();
    const GameApp* run = GameApp::instance.Get();
    if (run && run->world) report.rounds = run->world->CurrentRound();
}

}  // namespace

RunReport AutopilotRun::Play(engine::Engine& engine, std::uint64_t seed, const Limits& limits) {
    RunReport report;
    report.seed = seed;
    Autopilot pilot(engine);
    engine::Ref<PlayerAirplane> ship;
    Progress lastProgress;
    double sinceProgress = 0;
    double deadFor = 0;
    bool hadShip = false;
    bool aliveLastFrame = false;
    while (report.gameTime < limits.maxGameSeconds) {
        pilot.Step();
        engine.Tick(kFrameTime);
        ++report.frames;
        report.gameTime += engine.GetTime().DeltaTime();
        if (auto* seen = engine.GetScene().FindObjectOfType<PlayerAirplane>()) ship = seen;
        hadShip = hadShip || ship;
        if (ship) Fill(report, *ship);
        const bool dead = ship && !ship->GetGameObject().IsActiveInHierarchy();
        if (ship) aliveLastFrame = !dead;
        deadFor = dead ? deadFor + kFrameTime : 0;
        // A ship gone with its scene means the run was left: a restart after a game over,
        // or back to the menu from the win panel.
        if (deadFor >= limits.deadSeconds || (hadShip && !ship)) {
            report.outcome = hadShip && !ship && aliveLastFrame ? "win" : "gameover";
            return report;
        }
        const Progress progress = ProgressOf(engine, ship.Get());
        sinceProgress = progress == lastProgress ? sinceProgress + kFrameTime : 0;
        lastProgress = progress;
        if (sinceProgress >= limits.stuckSeconds) {
            report.outcome = "stuck";
            return report;
        }
    }
    report.outcome = "unfinished";
    return report;
}

}  // namespace game
