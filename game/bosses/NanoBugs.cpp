/*
 * Drives the swarm boss from its elements' deaths and a two-state movement. Init colours the
 * layers, counts their elements and subscribes to each death; every death then rechecks the guns
 * and lowers the count, and the last one ends the fight. Movement goes from the entry flight to
 * the sweep once and has no way back.
 */
#include "game/bosses/NanoBugs.h"

#include "engine/Engine.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/bosses/BossElement.h"
#include "game/core/GameSettings.h"
#include "game/core/GameWorldNumerics.h"
#include "game/core/RunLookup.h"
#include "game/enemies/AutoBulletShoot.h"
#include "game/player/PlayerStats.h"

#include <algorithm>

namespace game {

namespace {

// A blocker left empty in the data blocks nothing.
constexpr auto kIsNotAlive = [](const engine::Ref<BossElement>& element) { return !element || !element->IsAlive(); };

// A neutral colour turns into Black, after which the layers alternate as usual.
EHitType OtherColor(EHitType color) { return IsBlack(color) ? EHitType::White : EHitType::Black; }

}  // namespace

void NanoBugs::OnStart() { Init(); }

void NanoBugs::Init() {
    const GameWorldNumerics& numerics = RunWorldNumericsOrDefaults();
    EHitType color = numerics.RandomColor(GetEngine().GetRandom());
    elementTotalCount = 0;
    const bool lastBoss = IsLastBoss();
    for (const engine::Ref<engine::Transform>& root : layerRoots) {
        if (root) InitLayer(*root, color, lastBoss);
        // Flips for an empty root as well, so a gap in the list does not shift the colours of the
        // layers after it.
        color = OtherColor(color);
    }
    StopWorldScrolling();
    // Fixed here for the whole fight: increases of 0.4 and 0.6 give 1.5.
    moveSpeed = 1 + 0.5f * (numerics.blackEnemySpeedIncrease + numerics.whiteEnemySpeedIncrease);
    // Has to follow the layers: elements are not alive before their Init, so an earlier call would
    // find every gun unblocked.
    UpdateShoot();
}

bool NanoBugs::IsLastBoss() const {
    const PlayerStats* stats = RunPlayerStats();
    const GameSettings* settings = RunSettings();
    // With gameRoundToEnd at 5, the boss met after four destroyed ones is the last.
    return stats && settings && stats->DestroyedBosses() >= settings->gameRoundToEnd - 1;
}

// Only elements active now take part: the others are neither coloured nor counted.
void NanoBugs::InitLayer(const engine::Transform& root, EHitType color, bool lastBoss) {
    for (BossElement* element : root.GetGameObject().GetComponentsInChildren<BossElement>()) {
        // Added before Init, which computes the health from this field; afterwards it would have
        // no effect on this fight.
        if (lastBoss) element->healthAdditional += static_cast<float>(lastBossExtraHealth);
        element->Init(color);
        ++elementTotalCount;
        element->died.Subscribe([self = engine::Ref<NanoBugs>(this)] {
            if (self) self->ElementDied();
        });
    }
}

void NanoBugs::OnUpdate() {
    if (state == NanoBugsBossState::MoveIn)
        MoveIn();
    else
        SweepLeftRight();
}

void NanoBugs::MoveIn() {
    const auto entry = CameraPoint(enterRelativePosition);
    // The entry is flown at twice the sweep speed.
    if (!entry || !MoveToward(*entry, 2 * moveSpeed * FrameTime())) return;
    moveDirection = GetEngine().GetRandom().Range(0.0f, 1.0f) > 0.5f ? engine::Vec3{1, 0, 0} : engine::Vec3{-1, 0, 0};
    state = NanoBugsBossState::LeftRight;
}

// Only the sides of the box count: the swarm keeps its height.
void NanoBugs::SweepLeftRight() {
    GetTransform().Translate(moveDirection * (FrameTime() * moveSpeed));
    const auto box = MovementBox();
    if (!box) return;
    const float x = GetTransform().Position().x;
    if (x <= box->Min().x && moveDirection.x < 0) moveDirection.x = -moveDirection.x;
    if (x >= box->Max().x && moveDirection.x > 0) moveDirection.x = -moveDirection.x;
}

// A gun still blocked keeps whatever state and rate it had; the template keeps
// guns disabled until they are freed.
void NanoBugs::UpdateShoot() {
    const GameWorldNumerics& numerics = RunWorldNumericsOrDefaults();
    for (const NanoBugShootLink& link : shootLinks) {
        // all_of is true for an empty list, so a gun without blockers fires from the start.
        if (!link.shoot || !std::all_of(link.blockElements.begin(), link.blockElements.end(), kIsNotAlive)) continue;
        link.shoot->SetEnabled(true);
        const BossElement* carrier = link.shoot->GetComponent<BossElement>();
        const bool black = carrier && IsBlack(carrier->type);
        const int level = black ? numerics.blackEnemyShootLevel : numerics.whiteEnemyShootLevel;
        // A base rate of 1.5 with 0.7 per level gives 2.9 at shoot level 2. It is built from the
        // base each time, so repeated calls do not pile up the bonus.
        link.shoot->shootRate = link.baseShootRate + shootLevelExtraShootRate * static_cast<float>(level);
    }
}

void NanoBugs::ElementDied() {
    UpdateShoot();
    // Compares the count before the decrement, so Die runs when the last living element falls.
    if (elementTotalCount-- == 1) Die();
}

void NanoBugs::Reflect(engine::TypeBuilder<NanoBugs>& type) {
    type.Name("NanoBugs")
        .Base<Boss>()
        .Field("layerRoots", &NanoBugs::layerRoots)
        .Field("shootLinks", &NanoBugs::shootLinks)
        .Field("shootLevelExtraShootRate", &NanoBugs::shootLevelExtraShootRate)
        .Field("enterRelativePosition", &NanoBugs::enterRelativePosition)
        .Field("lastBossExtraHealth", &NanoBugs::lastBossExtraHealth)
        .Property("elementTotalCount", [](const NanoBugs& boss) { return boss.elementTotalCount; })
        .Property("state", [](const NanoBugs& boss) { return boss.state; })
        .Property("moveSpeed", [](const NanoBugs& boss) { return boss.moveSpeed; });
}

}  // namespace game
