/*
 * Copies the run's numbers from the ship, its stats, its weapon and the world into the display's
 * labels. OnStart subscribes to the anti-matter change and draws that count once; afterwards the
 * event redraws it, while OnUpdate passes the other numbers on in each frame. The ship is looked
 * up afresh on each use and not kept, so a frame without one leaves the labels as they were.
 */
#include "game/ui/PlayerStatsUI.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/NumberText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GameSettings.h"
#include "game/core/GameWorld.h"
#include "game/core/RunLookup.h"
#include "game/player/PlayerAirplane.h"
#include "game/player/PlayerBulletSpawner.h"
#include "game/ui/SetLabel.h"

namespace game {

void PlayerStatsUI::OnStart() {
    PlayerAirplane* ship = RunShip();
    // The subscription is made only here, so the run's ship has to exist by the time this runs.
    if (!ship) return;
    const engine::Ref<PlayerStatsUI> self(this);
    // The handler holds a Ref and tests it before the call, because nothing here unsubscribes when
    // the display goes away.
    ship->PlayerStats().antiMatterCountChanged.Subscribe([self](int delta) {
        if (self) self->PlayerStatsOnAntiMatterCountChanged(delta);
    });
    // The event reports only changes, so the starting count has to be written once by hand.
    ShowAntiMatterCount(*ship);
}

// The count itself, not the change, is what the player needs.
void PlayerStatsUI::PlayerStatsOnAntiMatterCountChanged(int /*delta*/) {
    if (const PlayerAirplane* ship = RunShip()) ShowAntiMatterCount(*ship);
}

void PlayerStatsUI::ShowAntiMatterCount(const PlayerAirplane& ship) {
    SetLabel(antiMatterCount.Get(), engine::NumberText(ship.PlayerStats().AntiMatterCount()));
}

void PlayerStatsUI::OnUpdate() {
    const PlayerAirplane* ship = RunShip();
    if (!ship) return;
    const PlayerStats& stats = ship->PlayerStats();
    hpShown_.ShowRatio(hp.Get(), ship->Health, ship->MaxHealth);
    if (const PlayerBulletSpawner* weapon = ship->BulletSpawner()) {
        whiteDamageShown_.Show(whiteDamage.Get(), weapon->WhiteBulletDamage());
        blackDamageShown_.Show(blackDamage.Get(), weapon->BlackBulletDamage());
    }
    if (experienceBar) experienceBar->SetValue(ExperienceFraction(*ship));
    // Levels count from 1 for the player.
    levelShown_.Show(level.Get(), stats.Level() + 1);
    scoreShown_.Show(score.Get(), stats.Score());
    if (const GameWorld* world = RunWorld()) roundShown_.Show(round.Get(), world->CurrentRound());
}

// A level without a positive threshold can never be gained, so its bar stays empty
// rather than reading a division by zero.
float PlayerStatsUI::ExperienceFraction(const PlayerAirplane& ship) {
    const GameSettings* settings = RunSettings();
    const PlayerStats& stats = ship.PlayerStats();
    // Missing settings count as a need of 0, which takes the empty-bar path below.
    const int need = settings ? settings->ExperienceForLevelUp(stats.Level()) : 0;
    if (need <= 0) return 0;
    // The casts keep this from being a whole-number division: 30 gathered of 40 needed gives 0.75,
    // not 0.
    return static_cast<float>(stats.ExperienceThisLevel()) / static_cast<float>(need);
}

void PlayerStatsUI::Reflect(engine::TypeBuilder<PlayerStatsUI>& type) {
    type.Name("PlayerStatsUI")
        .Base<engine::Behaviour>()
        .Field("hp", &PlayerStatsUI::hp)
        .Field("level", &PlayerStatsUI::level)
        .Field("experienceBar", &PlayerStatsUI::experienceBar)
        .Field("score", &PlayerStatsUI::score)
        .Field("whiteDamage", &PlayerStatsUI::whiteDamage)
        .Field("blackDamage", &PlayerStatsUI::blackDamage)
        .Field("round", &PlayerStatsUI::round)
        .Field("antiMatterCount", &PlayerStatsUI::antiMatterCount);
}

}  // namespace game
